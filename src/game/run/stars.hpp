// Stars, the play energy: five that come back by themselves, and bought ones on top.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Derives `remain_star` and `remain_time` from the player row and the device clock.
void refresh_stars(Game& game);

void start_star_timer(Game& game);

// Schedules the notification for the moment the stars are full; does nothing when they are.
void schedule_stars_full(Game& game);

}  // namespace zephra
