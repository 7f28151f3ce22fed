// The one scene that holds the lobby and the run.
#pragma once

#include "game/game.hpp"

namespace zephra {

void add_game_scene(Game& game);

}  // namespace zephra
