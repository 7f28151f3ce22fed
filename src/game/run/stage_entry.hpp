// What greets the runner when a stage comes on in mid-run.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Shows the world's banner, unless that was the last one shown.
void announce_world(Game& game, int world);

// Stops the run clock and shows the bonus banner.
void announce_sky(Game& game);

// The reward for finishing a stage: a clock that falls on the runner a second later.
void drop_bonus_clock(Game& game);

}  // namespace zephra
