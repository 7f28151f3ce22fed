#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/options.hpp"
#include "harness/child.hpp"

namespace harness {

/// An X server with no graphics card and no window manager, which becomes the process's display.
class VirtualDisplay {
public:
    /// Throws when the server gives no display within `patience`, which is also how long it has to end.
    explicit VirtualDisplay(engine::ScreenSize size = {},
                            std::chrono::milliseconds patience = std::chrono::seconds{10})
        : patience_(patience) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error{errno, std::generic_category(), "pipe"};
        output_ = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string screen = std::to_string(size.width) + 'x' + std::to_string(size.height) + "x24";
        const char* const arguments[] = {"Xvfb", "-displayfd",   "1",    "-noreset", "-screen",
                                         "0",    screen.c_str(), nullptr};
        const int failure = posix_spawnp(&process_, arguments[0], &actions, nullptr,
                                         const_cast<char* const*>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (failure != 0) {
            close(output_);
            throw std::system_error{failure, std::generic_category(), "Xvfb"};
        }
        const std::string number = first_line();
        if (number.empty()) {
            stop();
            throw std::runtime_error{"Xvfb gave no display"};
        }
        setenv("DISPLAY", (':' + number).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() { stop(); }

    /// Ends the server, and kills it when it has not ended in time. Whether it ended when asked.
    bool stop() {
        if (process_ == 0) return true;
        kill(process_, SIGTERM);
        int status = 0;
        const bool ended = ends_within(process_, patience_, status);
        if (!ended) kill_child(process_);
        close(output_);
        process_ = 0;
        return ended;
    }

private:
    /// What the server writes first, without its end of line; empty when that does not come in time.
    std::string first_line() const {
        const auto deadline = std::chrono::steady_clock::now() + patience_;
        std::string line;
        for (char next = 0; next != '\n';) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd output{output_, POLLIN, 0};
            if (left.count() <= 0 || poll(&output, 1, static_cast<int>(left.count())) != 1 ||
                read(output_, &next, 1) != 1)
                return {};
            if (next != '\n') line += next;
        }
        return line;
    }

    std::chrono::milliseconds patience_;
    pid_t process_ = 0;
    int output_ = -1;
};

}  // namespace harness
