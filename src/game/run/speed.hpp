// The speed steps at which the world moves.
#pragma once

#include "game/game.hpp"

namespace zephra {

// The step must divide 24. Objects get their new velocity on the next frame.
void set_speed(Game& game, int step);

// Sets `target_speed`, to which temporary changes return, and goes there.
void settle_speed(Game& game, int step);

void cancel_landing_slow_down(Game& game);

}  // namespace zephra
