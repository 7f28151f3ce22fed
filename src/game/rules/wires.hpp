// Sliding along a wire. The runner sinks, is pushed up again and is thrown off, unless a tap comes first.
#pragma once

#include "game/game.hpp"

namespace zephra {

void catch_wire(Game& game, RunObject& wire);

// For whatever takes the runner over: gives it back its weight and its jumps, and drops the steps that an
// earlier wire or ball has left waiting. Harmless off a wire.
void leave_wire(Game& game);

}  // namespace zephra
