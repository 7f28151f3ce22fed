// The one gesture of the game.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_jump_surface(Game& game);

// While this is off the surface ignores touches.
void listen_for_jumps(Game& game, bool on);

}  // namespace zephra
