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

/// Full screen, the game takes the display's shape; the window keeps the size asked for, for when it leaves.
platform::Content content_for(const engine::Options& options, bool fullscreen) {
    engine::Options shaping = options;
    if (fullscreen) shaping.screen = platform::display_size();
    return zephra::content_for(shaping);
}

/// Whether the game asked to start again. By the time this returns, the game has let go of its saves, its
/// window and its sound card. Should it fail, `alert_ok` becomes its button in the game's language, if the
/// game got as far as reading that.
bool play(const engine::Options& options, bool fullscreen, std::string& alert_ok) {
    const platform::Content content = content_for(options, fullscreen);
    const std::uint64_t seed = std::random_device{}();
    platform::Desktop desktop{zephra::game_title, zephra::game_icon, options, content, seed, fullscreen};
    zephra::Game game{desktop.engine, options};
    try {
        zephra::launch(game);
        platform::run_main_loop(desktop.engine, desktop.window, *desktop.speaker, desktop.device);
    } catch (...) {
        alert_ok = zephra::alert_ok(game);
        throw;
    }
    return desktop.device.wants_restart();
}

// Whoever starts the game from the desktop sees no standard error, so what stops it is shown as an error
// is. The game's window is gone by then, if it ever opened.
void show_failure(const std::string& message, const std::string& button) {
    platform::ask({zephra::error_alert_title, message, {button}});
}

}  // namespace

int main(int argc, char* argv[]) {
    bool fullscreen = false;
    std::string alert_ok;
    // Once `play` returns the game has let go of everything, and a failed new start is shown like any other.
    const auto program = [argv, &fullscreen, &alert_ok](const engine::Options& options) {
        alert_ok = zephra::alert_ok(options.language);
        if (play(options, fullscreen, alert_ok)) platform::start_again(argv);
    };
    return platform::run_program(
        {argv, argv + argc}, "Zephra Ninja, a one-touch runner.", program, {},
        {{"--fullscreen", "Start full screen, in the display's shape; F11 toggles it", fullscreen}},
        [&alert_ok](const std::string& message) { show_failure(message, alert_ok); });
}
