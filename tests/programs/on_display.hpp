// The real game started on the test's own X server, the windows that it shows there, and a machine made busy
// around it.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/real_display.hpp"

namespace programs {

using namespace std::chrono_literals;

/// In the order in which `setenv` takes them.
using Variables = std::vector<std::pair<std::string, std::string>>;

/// The id of the top-level window of that title, as `xdotool` takes it; empty while there is none. The
/// system's alert names itself in UTF-8, which `xdotool search` does not read.
inline std::string window_titled(const std::string& title) {
    int code = 0;
    std::istringstream tree{platform::output_of("xwininfo -root -children 2>/dev/null", code)};
    const std::string wanted = " \"" + title + "\":";
    for (std::string text; std::getline(tree, text);) {
        if (const auto end = text.find(wanted); end != text.npos) {
            const auto start = text.find_first_not_of(' ');
            return text.substr(start, end - start);
        }
    }
    return {};
}

/// Leaves the program to be waited for.
inline bool has_ended(pid_t program) {
    siginfo_t info{};
    return waitid(P_PID, program, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

/// The game on the display, started in `directory` with its console in files there.
inline pid_t start_game(const std::filesystem::path& directory, const std::vector<std::string>& flags,
                        const Variables& environment) {
    const pid_t game = fork();
    if (game == 0) {
        std::vector<const char*> arguments{"zephra-ninja"};
        for (const std::string& flag : flags) arguments.push_back(flag.c_str());
        arguments.push_back(nullptr);
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        if (chdir(directory.c_str()) == 0 && freopen("out", "w", stdout) && freopen("err", "w", stderr))
            execv(ZEPHRA_PROGRAMS "/zephra-ninja", const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    return game;
}

/// The window of the game's alert, once the game shows one; empty when it ends first or shows none in 30 s.
inline std::string alert_of(pid_t game) {
    std::string alert;
    for (int tries = 0; tries < 300 && alert.empty() && !has_ended(game); ++tries) {
        std::this_thread::sleep_for(100ms);
        alert = window_titled("Zephra ninja");
    }
    return alert;
}

/// Every core busy three times over, for a minute at the most, with threads of this process that spin.
class BusyCores {
public:
    BusyCores() {
        const auto until = std::chrono::steady_clock::now() + 60s;
        for (unsigned spinner = 0; spinner < 3 * std::max(1u, std::thread::hardware_concurrency());
             ++spinner) {
            spinners_.emplace_back([until](const std::stop_token& stop) {
                while (!stop.stop_requested() && std::chrono::steady_clock::now() < until) {
                }
            });
        }
    }

private:
    std::vector<std::jthread> spinners_;
};

}  // namespace programs
