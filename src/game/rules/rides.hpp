// The rides that carry the runner for a while.
#pragma once

#include <optional>

#include "game/game.hpp"

namespace zephra {

// Stops the ride before it. Without a time the ride lasts as long as the training skill allows. Not for the
// hawk, which the runner turns into.
void load_ride(Game& game, Ride ride, std::optional<Millis> time = std::nullopt);
// Leaves the hawk alone.
void stop_ride(Game& game, bool immediately = false);

// The runner's foot has touched the ride.
void board_ride(Game& game, Ride ride);

// Once a frame: ground rides stay under the runner, flying ones climb or sink with it.
void steer_rides(Game& game);

// The base time, lengthened by the training skill.
Millis trained_time(const Game& game, Millis base);

// A ride's sprite rises from `from` as a sensor, and leaves to the left.
void raise_ride(Game& game, Ride ride, engine::Vec2 from, double to_y, engine::Callback then = {});
void send_ride_away(Game& game, Ride ride, Millis time = 300ms);

}  // namespace zephra
