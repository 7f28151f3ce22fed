#include <random>

#include "config.hpp"
#include "game/game.hpp"
#include "platform/command_line.hpp"
#include "platform/desktop.hpp"
#include "platform/main_loop.hpp"

namespace {

void play(const engine::Options& options) {
    platform::Desktop desktop{zephra::game_title, zephra::game_icon, options, zephra::content_for(options),
                              std::random_device{}()};
    zephra::Game game{desktop.engine, options};
    zephra::launch(game);
    platform::run_main_loop(desktop.engine, desktop.window, *desktop.speaker, desktop.device);
}

}  // namespace

int main(int argc, char* argv[]) {
    return platform::run_program({argv, argv + argc}, "Zephra Ninja, a one-touch runner.", play);
}
