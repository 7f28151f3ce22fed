#include <random>

#include "config.hpp"
#include "game/game.hpp"
#include "platform/command_line.hpp"
#include "platform/desktop.hpp"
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

}  // namespace

int main(int argc, char* argv[]) {
    bool again = false;
    const int code =
        platform::run_program({argv, argv + argc}, "Zephra Ninja, a one-touch runner.",
                              [&again](const engine::Options& options) { again = play(options); });
    return again ? platform::start_again(argv) : code;
}
