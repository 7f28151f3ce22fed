// The rings of prebuilt run objects. Nothing in them is made or destroyed during play.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Gravity changes the runner's speed by this much in a step: slower than that, it is at the top of its jump
// or held on a floor, and a platform may carry it.
inline constexpr double level_within_a_step = 35;

void create_pools(Game& game);

// Parks every object that moves with the world.
void park_pool_objects(Game& game);
// The same on the next frame, so whatever is started before then is parked too.
void hide_pool_objects(Game& game);

void order_pool_objects(Game& game);

// The run object behind a body, or null when the node belongs to no pool.
RunObject* run_object_of(Game& game, engine::Node node);

}  // namespace zephra
