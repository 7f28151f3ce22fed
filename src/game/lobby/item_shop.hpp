// The panel before every run: run items and the START button.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_item_shop(Game& game);
void open_item_shop(Game& game);
void refresh_item_badges(Game& game);

}  // namespace zephra
