// The speed steps at which the world moves.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Objects get their new velocity on the next frame. Until then, asking for the old step again does not undo
// the change.
void set_speed(Game& game, int step);

// Sets `target_speed`, to which temporary changes return, and goes there.
void settle_speed(Game& game, int step);

void cancel_landing_slow_down(Game& game);

// Once a frame: hands a changed step to every object that moves with the world.
void apply_speed(Game& game);

}  // namespace zephra
