// Turns the map into run objects, one column for every 20 units that the world travels.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Once a frame: spawns the columns that fall due, and chains to the next stage when the map is used up.
void stream_columns(Game& game);

// How far the world has moved since the map's first column was spawned, in twelfths of a column.
int map_travel(Game& game);

// The next column is due at once.
void restart_columns(Game& game);

}  // namespace zephra
