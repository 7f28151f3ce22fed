#include "platform/restart.hpp"

#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <system_error>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Only a new start of the same program reads it, so it is no setting of the player's.
constexpr auto window_variable = "ZEPHRA_NINJA_WINDOW";
// What the system's process lists call the program, which a start from anything but its own file would lose.
constexpr auto name_variable = "ZEPHRA_NINJA_NAME";
constexpr std::string_view fullscreen_mark = "fullscreen";

/// "1280x720+40+30", followed by the mark for a window that is full screen.
std::string describe(const WindowState& window) {
    const WindowState::Corner corner = window.corner.value_or(WindowState::Corner{});
    std::ostringstream text;
    text << window.size.width << 'x' << window.size.height << std::showpos << corner.x << corner.y;
    if (window.fullscreen) text << ' ' << fullscreen_mark;
    return text.str();
}

std::optional<WindowState> read_window(const std::string& text) {
    WindowState window{.corner = WindowState::Corner{}};
    char cross = 0;
    std::string mark;
    std::istringstream in{text};
    in >> window.size.width >> cross >> window.size.height >> window.corner->x >> window.corner->y;
    if (!in || cross != 'x' || window.size.width <= 0 || window.size.height <= 0) return std::nullopt;
    in >> mark;
    if (!mark.empty() && mark != fullscreen_mark) return std::nullopt;
    window.fullscreen = !mark.empty();
    return window;
}

std::string own_name() {
    char name[16] = {};  // as long as the system keeps it
    prctl(PR_GET_NAME, name);
    return name;
}

/// This process's environment, with the window and the name in place of any that it was given.
std::vector<std::string> environment_with(const WindowState& window) {
    const std::pair<std::string, std::string> handed[] = {
        {std::string{window_variable} + '=', describe(window)},
        {std::string{name_variable} + '=', own_name()}};
    std::vector<std::string> environment;
    for (char* const* entry = environ; *entry; ++entry) {
        if (std::ranges::none_of(
                handed, [&](const auto& pair) { return std::string_view{*entry}.starts_with(pair.first); }))
            environment.emplace_back(*entry);
    }
    for (const auto& [prefix, value] : handed) environment.push_back(prefix + value);
    return environment;
}

}  // namespace

void start_again(char* const arguments[], const WindowState& window) {
    std::vector<std::string> environment = environment_with(window);
    std::vector<char*> entries;
    for (std::string& entry : environment) entries.push_back(entry.data());
    entries.push_back(nullptr);

    std::cout.flush();
    // Whatever the first start left open is not the second's; the console stays.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    // Started from its own file, wherever that has been moved since, the program keeps its name. A file that
    // has been replaced or removed is no longer this program, which then starts again from what runs and
    // takes its name back.
    std::error_code error;
    const fs::path own_file = fs::read_symlink("/proc/self/exe", error);
    if (!error && fs::equivalent(own_file, "/proc/self/exe", error))
        execve(own_file.c_str(), arguments, entries.data());
    execve("/proc/self/exe", arguments, entries.data());
    // Where there is no /proc, the program is found again as it was started.
    execvpe(arguments[0], arguments, entries.data());
    throw std::system_error{errno, std::generic_category(), "cannot start again"};
}

std::optional<WindowState> take_window_left_behind() {
    if (const char* const name = std::getenv(name_variable)) {
        prctl(PR_SET_NAME, name);
        unsetenv(name_variable);
    }
    const char* const text = std::getenv(window_variable);
    if (!text) return std::nullopt;
    std::optional<WindowState> window = read_window(text);
    unsetenv(window_variable);
    return window;
}

}  // namespace platform
