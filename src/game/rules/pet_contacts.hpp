// What the pet's own contacts do.
#pragma once

#include "game/game.hpp"

namespace zephra {

void pet_meets_runner(Game& game);
void pet_lands_on_platform(Game& game);
void pet_lands_on_head(Game& game);
void pet_falls_into_pit(Game& game);
void pet_meets_obstacle(Game& game, RunObject& obstacle);
void pet_meets_enemy(Game& game, RunObject& enemy);

}  // namespace zephra
