// The only way to change which lobby panel is shown.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Does nothing while touch is blocked, unless forced.
void select_menu(Game& game, Menu menu, bool force = false);

}  // namespace zephra
