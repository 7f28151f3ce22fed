// The last strike, the ending pictures and the credits.
#pragma once

#include "game/game.hpp"

namespace zephra {

void start_ending(Game& game);

}  // namespace zephra
