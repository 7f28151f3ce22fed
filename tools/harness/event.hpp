#pragma once

#include <string>

namespace harness {

/// Something that the game did to the world outside the screen.
struct Event {
    enum class Kind {
        sound,         ///< the file
        alert,         ///< "TITLE: MESSAGE"
        notification,  ///< the seconds ahead
        vibrate,
        url,     ///< the address
        http,    ///< "ADDRESS BODY"
        bridge,  ///< the operation
        exit,
    };

    Kind kind;
    std::string detail;
};

}  // namespace harness
