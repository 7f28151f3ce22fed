// What run objects do besides travelling: spinning, blinking, shaking, being knocked away.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Ends all of the below, and every other tween of the object, so that nothing acts on the slot's next use.
void stop_motion(Game& game, RunObject& object);
// Also hides it off the screen with its body switched off.
void park_object(Game& game, RunObject& object);

// Harmless at once, it whirls out of sight and is parked.
void fling_object(Game& game, RunObject& object);

// One turn, and more for as long as `move` is set.
void rotation_shuriken(Game& game, RunObject& shuriken);
void rotation_glow(Game& game, RunObject& object);

void blink_obj(Game& game, RunObject& shuriken, int steps);
// Rattles for as long as `move` is set.
void move_object_subway(Game& game, RunObject& car);

}  // namespace zephra
