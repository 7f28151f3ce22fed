// The lobby's top bar, menu buttons and start panel.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_main_screen(Game& game);

}  // namespace zephra
