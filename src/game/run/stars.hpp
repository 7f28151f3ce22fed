// Stars, the play energy: five that come back by themselves, and bought ones on top.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Derives `remain_star` and `remain_time` from the player row and the device clock.
void refresh_stars(Game& game);

// Keeps the count and the countdown moving from now on.
void start_star_timer(Game& game);

// Takes one star for a run, a bought one first. False when the stored row has none; throws, with nothing
// spent, when it cannot be written.
bool spend_star(Game& game);

// Schedules the notification for the moment the stars are full; does nothing when they are.
void schedule_stars_full(Game& game);

}  // namespace zephra
