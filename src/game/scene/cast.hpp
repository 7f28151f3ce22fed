// The world's fixed cast: built once, then only moved, shown and parked.
#pragma once

#include "game/game.hpp"

namespace zephra {

// The pit's floor, the right wall, and the three sensors beyond it that stop run objects.
void create_walls(Game& game);

// The villain, the rides, the props of the run items, and the effects.
void create_cast(Game& game);

// The four sensors that travel with the runner.
void create_runner_sensors(Game& game);

}  // namespace zephra
