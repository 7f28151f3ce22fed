// Gold and stars for gems.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_currency_shop(Game& game);
void open_currency_shop(Game& game, Menu tab);

}  // namespace zephra
