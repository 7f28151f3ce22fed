// The lobby's top bar, menu buttons and start panel.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_main_screen(Game& game);

// Grows the button that stands for the menu, if any, and shrinks the others.
void highlight_menu_button(Game& game, Menu menu);

}  // namespace zephra
