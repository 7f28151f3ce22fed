#include "game/game.hpp"

#include "app/start_up.hpp"
#include "game/game_scene.hpp"

namespace zephra {

void launch(Game& game) {
    start_up(game);
    add_game_scene(game);
    // The logo scene has been created on the way.
    game.engine.errors.check();
}

}  // namespace zephra
