// The scripted lessons.
#pragma once

#include "game/game.hpp"

namespace zephra {

void start_tutorial(Game& game);

}  // namespace zephra
