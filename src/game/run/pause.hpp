// Freezing a run and letting it go on.
#pragma once

#include "game/game.hpp"

namespace zephra {

struct PauseMode {
    bool force = false;   // also with no run time left
    bool silent = false;  // without the panel
};

void create_pause_panel(Game& game);
void pause(Game& game, PauseMode mode = {});
void resume(Game& game);

}  // namespace zephra
