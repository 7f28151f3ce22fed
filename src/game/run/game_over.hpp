// The end of a run: its score, its credit, and the way to the result screen.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Has no guard: call it only while `state.game_over` is false.
void game_over(Game& game);

}  // namespace zephra
