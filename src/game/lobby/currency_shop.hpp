// Gold and stars for gems.
#pragma once

#include "game/game.hpp"

namespace zephra {

constexpr bool is_currency_shop(Menu menu) {
    return menu == Menu::shop_gold || menu == Menu::shop_star || menu == Menu::shop_coin;
}

void create_currency_shop(Game& game);

// Gems are not sold, so `shop_coin` shows no offers, only the way to the two tabs.
void open_currency_shop(Game& game, Menu menu);

}  // namespace zephra
