// Sorts each contact into one of the pairs that have a rule.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Both are idempotent.
void start_collisions(Game& game);
void stop_collisions(Game& game);

}  // namespace zephra
