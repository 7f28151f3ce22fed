#pragma once

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/options.hpp"
#include "platform/owned.hpp"

namespace harness {

/// An X server with no graphics card and no window manager, which becomes the process's display.
class VirtualDisplay {
public:
    explicit VirtualDisplay(engine::ScreenSize size = {})
        : server_(popen(("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 " + std::to_string(size.width) +
                         "x" + std::to_string(size.height) + "x24")
                            .c_str(),
                        "r")) {
        int number = 0;
        if (std::fscanf(server_.get(), "%d %d", &process_, &number) != 2) throw std::runtime_error{"no Xvfb"};
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
    }
    ~VirtualDisplay() { kill(process_, SIGTERM); }

private:
    platform::Owned<FILE, pclose> server_;
    pid_t process_ = 0;
};

}  // namespace harness
