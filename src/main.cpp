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

/// Whether the game asked to start again. By the time this returns, the game has let go of its saves, its
/// window and its sound card.
bool play(const engine::Options& options) {
    platform::Desktop desktop{zephra::game_title, zephra::game_icon, options, zephra::content_for(options),
                              std::random_device{}()};
    zephra::Game game{desktop.engine, options};
    zephra::launch(game);
    platform::run_main_loop(desktop.engine, desktop.window, *desktop.speaker, desktop.device);
    return desktop.device.wants_restart();
}

// Whoever starts the game from the desktop sees no standard error, so what stops it is shown as an error
// is. The game's window is gone by then, if it ever opened.
void show_failure(const std::string& message) {
    platform::ask({zephra::error_alert_title, message, {zephra::error_alert_button}});
}

}  // namespace

int main(int argc, char* argv[]) {
    // Once `play` returns the game has let go of everything, and a failed new start is shown like any other.
    const auto program = [argv](const engine::Options& options) {
        if (play(options)) platform::start_again(argv);
    };
    return platform::run_program({argv, argv + argc}, "Zephra Ninja, a one-touch runner.", program, {},
                                 show_failure);
}
