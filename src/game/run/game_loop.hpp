// The frame of the lobby and of a run.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Both are idempotent: the loop never runs twice in a frame.
void start_game_loop(Game& game);
void stop_game_loop(Game& game);

}  // namespace zephra
