// The race against run time: the drain, its warnings, and the high flights that stop it.
#pragma once

#include "game/game.hpp"

namespace zephra {

void start_run_clock(Game& game);

}  // namespace zephra
