// The race against run time, and what happens when it is lost.
#pragma once

#include "game/game.hpp"

namespace zephra {

void start_run_clock(Game& game);

}  // namespace zephra
