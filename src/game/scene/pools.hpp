// The rings of prebuilt run objects. Nothing in them is made or destroyed during play.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_pools(Game& game);

// Parks every object that moves with the world.
void park_pool_objects(Game& game);
// The same on the next frame, so whatever is started before then is parked too.
void hide_pool_objects(Game& game);

void order_pool_objects(Game& game);

// The run object behind a body, or null when the node belongs to no pool.
RunObject* run_object_of(Game& game, engine::Node node);

}  // namespace zephra
