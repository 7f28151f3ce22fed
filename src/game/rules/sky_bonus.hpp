// The sky bonus: a cloud ride through a stage of coins, while the run clock and the stage below wait.
#pragma once

#include "game/game.hpp"

namespace zephra {

void begin_sky_bonus(Game& game);

// For the runner's fall out of the sky: the stage goes on at the column where it was left.
void end_sky_bonus(Game& game);

}  // namespace zephra
