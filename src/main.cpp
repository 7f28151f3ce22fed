#include <optional>
#include <random>

#include "app/start_up.hpp"
#include "config.hpp"
#include "game/game.hpp"
#include "platform/command_line.hpp"
#include "platform/desktop.hpp"
#include "platform/device/native_alert.hpp"
#include "platform/main_loop.hpp"
#include "platform/restart.hpp"

namespace {

/// The game takes the shape of the screen that it comes to: the window's, which keeps its shape when it is
/// too large for the display, or full screen the display's.
platform::Content content_for(const engine::Options& options, const platform::WindowState& window) {
    engine::Options shaping = options;
    shaping.screen = window.fullscreen ? platform::display_size(window) : window.size;
    return zephra::content_for(shaping);
}

/// Where the game left its window, if it asked to start again. By the time this returns, the game has let
/// go of its saves, its window and its sound card. Should it fail, `alert_ok` becomes its button in the
/// game's language, if the game got as far as reading that.
std::optional<platform::WindowState> play(const engine::Options& options, const platform::WindowState& window,
                                          std::string& alert_ok) {
    const platform::Content content = content_for(options, window);
    const std::uint64_t seed = std::random_device{}();
    platform::Desktop desktop{zephra::game_title, zephra::game_icon, options, window, content, seed};
    zephra::Game game{desktop.engine, options};
    try {
        zephra::launch(game);
        platform::run_main_loop(desktop.engine, desktop.window, *desktop.speaker, desktop.device);
    } catch (...) {
        alert_ok = zephra::alert_ok(game);
        throw;
    }
    if (!desktop.device.wants_restart()) return std::nullopt;
    return desktop.window.state();
}

// Whoever starts the game from the desktop sees no standard error, so what stops it is shown as an error
// is. The game's window is gone by then, if it ever opened.
void show_failure(const std::string& message, const std::string& button) {
    platform::ask({zephra::error_alert_title, message, {button}});
}

}  // namespace

int main(int argc, char* argv[]) {
    // A new start comes back as the player left the game, whatever the arguments asked of the first.
    const std::optional<platform::WindowState> left_behind = platform::take_window_left_behind();
    bool fullscreen = false;
    std::string alert_ok;
    // Once `play` returns the game has let go of everything, and a failed new start is shown like any other.
    const auto program = [argv, &left_behind, &fullscreen, &alert_ok](const engine::Options& options) {
        alert_ok = zephra::alert_ok(options.language);
        const platform::WindowState asked{.size = options.screen, .fullscreen = fullscreen};
        if (const auto window = play(options, left_behind.value_or(asked), alert_ok))
            platform::start_again(argv, *window);
    };
    return platform::run_program(
        {argv, argv + argc}, "Zephra Ninja, a one-touch runner.", program, {},
        {{"--fullscreen", "Start full screen, in the display's shape; F11 toggles it", fullscreen}},
        [&alert_ok](const std::string& message) { show_failure(message, alert_ok); });
}
