// A "Buy" button that shows its price.
#pragma once

#include <functional>

#include "app/wallet.hpp"
#include "game/game.hpp"

namespace zephra {

struct BuyButton {
    engine::Button button;
    engine::Image icon;
    engine::Text amount;

    void set_price(Price price) const;
};

// Placed by its centre. `buy` runs on release.
BuyButton add_price_button(Game& game, engine::Group parent, engine::Vec2 center, std::function<void()> buy,
                           std::string_view picture_key);
// The same, but deaf while touch is blocked.
BuyButton add_buy_button(Game& game, engine::Group parent, engine::Vec2 center, std::function<void()> buy,
                         std::string_view picture_key = "images/ui_png/market/btn.png");

// For a level that costs that much gold; it acts even while touch is blocked.
engine::Button add_level_up_button(Game& game, engine::Group parent, engine::Vec2 center, int gold,
                                   std::function<void()> buy);

// Where the currency shop and the skill shop keep theirs.
inline constexpr engine::Vec2 buy_button_corner{275, 257};

}  // namespace zephra
