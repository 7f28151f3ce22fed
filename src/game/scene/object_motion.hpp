// What run objects do besides travelling: spinning, blinking, shaking, being knocked away.
#pragma once

#include "game/game.hpp"

namespace zephra {

void fling_object(Game& game, RunObject& object);

void rotation_shuriken(Game& game, RunObject& shuriken);
void rotation_glow(Game& game, RunObject& object);
void blink_obj(Game& game, RunObject& shuriken, int steps);
void move_object_subway(Game& game, RunObject& car);

}  // namespace zephra
