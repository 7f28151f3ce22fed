// Ending what a run leaves running, and the way back to the lobby.
#pragma once

#include "game/game.hpp"

namespace zephra {

// From the tap that leaves a run until `go_main`.
inline constexpr auto leaving_time = 500ms;

// Stops the clock, the input and the timed powers at the moment that a run ends. Its flags are the caller's.
void clearGameState(Game& game);

// Leaves nothing of the last run that could act on the lobby or on the next run.
void sweep_up_run(Game& game);

// The world must not be paused.
void go_main(Game& game);

}  // namespace zephra
