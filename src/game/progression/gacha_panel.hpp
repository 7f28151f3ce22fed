// The two capsules and their draw buttons.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_gacha_panel(Game& game);
void open_gacha_panel(Game& game);

}  // namespace zephra
