#include <random>

#include "config.hpp"
#include "game/game.hpp"
#include "platform/command_line.hpp"
#include "platform/desktop.hpp"
#include "platform/main_loop.hpp"

namespace {

/// Full screen, the game takes the display's shape; the window keeps the size asked for, for when it leaves.
platform::Content content_for(const engine::Options& options, bool fullscreen) {
    engine::Options shaping = options;
    if (fullscreen) shaping.screen = platform::display_size();
    return zephra::content_for(shaping);
}

void play(const engine::Options& options, bool fullscreen) {
    platform::Desktop desktop{
        zephra::game_title,     zephra::game_icon, options, content_for(options, fullscreen),
        std::random_device{}(), fullscreen};
    zephra::Game game{desktop.engine, options};
    zephra::launch(game);
    platform::run_main_loop(desktop.engine, desktop.window, *desktop.speaker, desktop.device);
}

}  // namespace

int main(int argc, char* argv[]) {
    bool fullscreen = false;
    return platform::run_program(
        {argv, argv + argc}, "Zephra Ninja, a one-touch runner.",
        [&fullscreen](const engine::Options& options) { play(options, fullscreen); }, {},
        {{"--fullscreen", "Start full screen, in the display's shape; F11 toggles it", fullscreen}});
}
