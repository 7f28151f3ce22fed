#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpReply {
    int status = 0;  ///< 0 when no whole reply came
    std::string body;
    std::string error;  ///< why none came: refused, timed out, too large, an untrusted certificate

    bool ok() const { return status == 200; }
};

/// Form posts that never block a frame. Certificates are checked, and redirects are not followed.
class Http {
public:
    using Listener = std::function<void(const HttpReply&)>;

    virtual ~Http() = default;

    /// The listener, if any, is called exactly once, from a later `deliver`, whatever goes wrong.
    virtual void post(const std::string& url, const std::string& body, Listener listener = {}) = 0;

    /// Once a frame. When a listener throws, the replies behind it wait for the next call.
    virtual void deliver() = 0;
};

}  // namespace engine
