// What the run items look like in action, in a run and in the shop's previews alike.
#pragma once

#include "game/game.hpp"

namespace zephra {
namespace item {

// The runner vanishes in smoke and a log takes its place.
void effectBunsin(Game& game);

// Two hands lift the runner.
void effectHandup(Game& game);

// Throws the runner up and brings the rocket under it.
void board_rocket(Game& game, Millis ride_time);
void schedule_headstart(Game& game);

void pauseEffects(Game& game);
void resumeEffects(Game& game);

// Cuts every effect short, and leaves the runner seen, solid and free to jump.
void endEffects(Game& game);

}  // namespace item
}  // namespace zephra
