#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/options.hpp"
#include "harness/child.hpp"

namespace harness {

/// An X server with no graphics card and no window manager, which becomes the process's display. The server
/// ends with the thread that made this, however that ends, even killed, so that none is left behind; a
/// display is therefore made on a thread that outlives its use.
class VirtualDisplay {
public:
    /// Throws when there is no Xvfb, or it gives no display within `patience`, which is also how long it has
    /// to end.
    explicit VirtualDisplay(engine::ScreenSize size = {},
                            std::chrono::milliseconds patience = std::chrono::seconds{10})
        : patience_(patience) {
        const std::string program = on_path("Xvfb");
        std::string screen = std::to_string(size.width) + 'x' + std::to_string(size.height) + "x24";
        const char* const arguments[] = {"Xvfb", "-displayfd",   "1",    "-noreset", "-screen",
                                         "0",    screen.c_str(), nullptr};
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error{errno, std::generic_category(), "pipe"};
        output_ = ends[0];
        const pid_t starter = getpid();
        process_ = fork();
        if (process_ == 0) {
            // Only such calls as a signal handler may make, since the starter may have threads.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != starter) _exit(EXIT_FAILURE);
            dup2(ends[1], STDOUT_FILENO);
            const int nothing = open("/dev/null", O_WRONLY);
            if (nothing >= 0) dup2(nothing, STDERR_FILENO);
            execv(program.c_str(), const_cast<char* const*>(arguments));
            _exit(EXIT_FAILURE);
        }
        const int failure = errno;
        close(ends[1]);
        if (process_ < 0) {
            process_ = 0;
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

    /// The server's process id, 0 once it is stopped.
    pid_t process() const { return process_; }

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
    /// Where the PATH finds the program, which is looked up before the fork since the lookup is not safe
    /// after it.
    static std::string on_path(const std::string& name) {
        const char* const path = std::getenv("PATH");
        std::istringstream folders{path ? path : ""};
        for (std::string folder; std::getline(folders, folder, ':');) {
            const std::string candidate = (folder.empty() ? "." : folder) + '/' + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        throw std::system_error{ENOENT, std::generic_category(), name};
    }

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
