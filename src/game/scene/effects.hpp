// Effects on and around the runner that several rules share.
#pragma once

#include "game/game.hpp"

namespace zephra {

// A puff of smoke where the runner is, parked again after the given time.
void puff_smoke(Game& game, Millis time = 500ms);
void park_smoke(Game& game);

// The blinking prompt to jump off a wire.
void start_jump(Game& game);
void stop_jump(Game& game);

}  // namespace zephra
