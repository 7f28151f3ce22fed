// The high flight that stops the clock, and the cloud that comes to catch it.
#pragma once

#include "game/game.hpp"

namespace zephra {

// The cloud waits under the runner until it is used or the flight ends.
void start_ride_zephra(Game& game);
void bounce_off_zephra_cloud(Game& game);
// Never takes away a cloud ride, although the two share a sprite.
void stop_ride_zephra(Game& game);

void end_zephra_mode(Game& game);

}  // namespace zephra
