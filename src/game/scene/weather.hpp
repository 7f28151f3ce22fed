// The rain in front of the world, and the waves of the beach.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_weather(Game& game);

// Starting what already runs does not double it.
void start_rain(Game& game);
void stop_rain(Game& game);
void start_waves(Game& game);
void stop_waves(Game& game);

}  // namespace zephra
