// The real game in the background on an X server of the test's own, and what the server shows of it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/real_display.hpp"
#include "platform/video/bitmap.hpp"
#include "platform/video/png.hpp"

namespace programs {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline std::string read_file(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream{file}.rdbuf();
    return text.str();
}

/// The program in the background, its console in a file.
class Launched {
public:
    /// Found on the PATH when the first argument names no directory; started in `directory` when there is
    /// one.
    Launched(const std::vector<std::string>& arguments, const fs::path& console,
             const fs::path& directory = {}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, console.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int failure = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        name_ = arguments[0];
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw std::system_error{failure, std::generic_category(), arguments[0]};
    }
    Launched(const Launched&) = delete;
    ~Launched() { stop(SIGKILL); }

    /// What the process now runs with.
    std::vector<std::string> arguments() const {
        const std::string line = read_file(proc() / "cmdline");
        std::vector<std::string> split;
        for (std::istringstream parts{line}; std::getline(parts, split.emplace_back(), '\0');) {
        }
        split.pop_back();
        return split;
    }

    /// What the system's process lists show and `pkill` goes by.
    std::string name() const {
        const std::string line = read_file(proc() / "comm");
        return line.substr(0, line.find('\n'));
    }

    /// The program file that the process now runs.
    fs::path file() const {
        std::error_code error;
        return fs::read_symlink(proc() / "exe", error);
    }

    bool running() {
        int status = 0;
        if (pid_ == 0 || waitpid(pid_, &status, WNOHANG) == 0) return pid_ != 0;
        ended(status);
        return false;
    }

    /// The exit code, or -1 after a signal. One that has not ended within `limit` is killed, and the test
    /// fails.
    int stop(int signal = SIGTERM, std::chrono::milliseconds limit = 30s) {
        if (pid_ != 0) {
            kill(pid_, signal);
            code_ = platform::await_child(std::exchange(pid_, 0), name_, limit);
        }
        return code_;
    }

private:
    fs::path proc() const { return fs::path{"/proc"} / std::to_string(pid_); }

    void ended(int status) {
        pid_ = 0;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string name_;
    pid_t pid_ = 0;
    int code_ = -1;
};

inline bool eventually(const std::function<bool()>& holds) {
    // A start of the real program can take long on a busy machine.
    const auto limit = std::chrono::steady_clock::now() + 60s;
    for (; std::chrono::steady_clock::now() < limit; std::this_thread::sleep_for(200ms)) {
        if (holds()) return true;
    }
    return false;
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

inline void PrintTo(const Geometry& geometry, std::ostream* out) {
    *out << geometry.width << 'x' << geometry.height << '+' << geometry.x << '+' << geometry.y;
}

/// Where the X server has the game's window; all 0 while there is none.
inline Geometry game_window() {
    int code = 0;
    const std::string answer = platform::output_of(
        "xdotool search --name '^Zephra Ninja$' getwindowgeometry --shell 2>/dev/null", code);
    Geometry geometry;
    if (std::sscanf(answer.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &geometry.x, &geometry.y,
                    &geometry.width, &geometry.height) != 4)
        return {};
    return geometry;
}

/// The whole display, into `file`.
inline platform::Bitmap photograph(const fs::path& file) {
    if (platform::run("import -window root '" + file.string() + "' 2>/dev/null") != 0) return {};
    return platform::load_png(file);
}

/// That part of a picture; empty where the part is not all in it.
inline platform::Bitmap cut(const platform::Bitmap& picture, const Geometry& part) {
    if (part.x < 0 || part.y < 0 || part.x + part.width > picture.width ||
        part.y + part.height > picture.height)
        return {};
    platform::Bitmap cutting{part.width, part.height};
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) cutting.at(x, y) = picture.at(part.x + x, part.y + y);
    }
    return cutting;
}

/// Not a bar: the game's darkest, under the backdrop of a dialog, is still well above black.
inline bool is_lit(const platform::Bitmap& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return false;
    const engine::Color pixel = picture.at(x, y);
    return pixel.r + pixel.g + pixel.b > 24;
}

}  // namespace programs
