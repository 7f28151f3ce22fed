// What happens when the run time is gone: the relay, the revival, or the end of the run.
#pragma once

#include "game/game.hpp"

namespace zephra {

// For every tick that finds no time left; it asks about the revival only once.
void time_out(Game& game);

}  // namespace zephra
