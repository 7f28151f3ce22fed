// Building the scene's view. The calls are listed in the order in which the scene makes them.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Has the large pictures of the lobby's first frame decoded while the logo shows.
void prefetch_first_view(Game& game);

// The layer stack with its backgrounds, the dimmers and the modal blocker.
void create_layers(Game& game);

// The knife warnings, the walls and recyclers, the rides, the effects and the wipes.
void create_world(Game& game);

// The stage banners, the runner's sensors and the effects that follow it.
void create_runner_surroundings(Game& game);

// Settles the world's drawing order, once the runner and the pools exist.
void order_world(Game& game);

}  // namespace zephra
