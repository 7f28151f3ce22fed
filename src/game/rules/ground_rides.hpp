// What only the dog and the turtle do. They have weight, run on the platforms, and carry the runner as a
// platform would.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Once a frame: the mount stays under the runner and leaps out of pits.
void steer_ground_ride(Game& game, Ride ride);

// Flying rides never get here: they and the platforms are both kinematic, and so never touch.
void ride_meets_platform(Game& game, RunObject& platform, engine::Node mount);

// On a mount's back, and not in a jump above it.
bool is_astride(const Game& game);

// The dust thickens as the ride's time runs out.
void attach_dust(Game& game, Ride ride);
void raise_dust(Game& game, Millis time);
void clear_dust(Game& game);

}  // namespace zephra
