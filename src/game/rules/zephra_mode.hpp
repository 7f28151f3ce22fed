// The high flight that stops the clock, and the cloud that comes to catch it.
#pragma once

#include "game/game.hpp"

namespace zephra {

void start_ride_zephra(Game& game);
void stop_ride_zephra(Game& game);
void end_zephra_mode(Game& game);

}  // namespace zephra
