// From the START button to the first stage.
#pragma once

#include "game/game.hpp"

namespace zephra {

// What both START buttons do: the relay partner's popup if it is due, then the star, then the run.
void request_start(Game& game, StartButton from);

}  // namespace zephra
