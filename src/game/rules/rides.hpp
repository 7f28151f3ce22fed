// The rides that carry the runner for a while.
#pragma once

#include <optional>

#include "game/game.hpp"

namespace zephra {

// Stops the ride before it. Without a time the ride lasts as long as the training skill allows.
void load_ride(Game& game, Ride ride, std::optional<Millis> time = std::nullopt);
// Leaves the hawk alone.
void stop_ride(Game& game, bool immediately = false);

// Once a frame: ground rides stay under the runner, flying ones climb or sink with it.
void steer_rides(Game& game);

// Ends the hawk's flight.
void tran_hawk_return(Game& game);

}  // namespace zephra
