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

// Stores `count` more bought stars inside the caller's transaction; a debt that a damaged save holds is
// forgotten first, since it counts as none.
void add_bought_stars(Game& game, int count);

// Schedules the notification for the moment the stars are full; does nothing when they are.
void schedule_stars_full(Game& game);

}  // namespace zephra
