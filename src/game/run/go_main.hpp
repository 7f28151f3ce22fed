// Ending what a run leaves running, and the way back to the lobby.
#pragma once

#include "game/game.hpp"

namespace zephra {

void clearGameState(Game& game);
void go_main(Game& game);

}  // namespace zephra
