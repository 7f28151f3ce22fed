/*
 * Builds price buttons: a picture button with a currency icon and an amount as its children. The
 * amount starts empty, so a caller has to use set_price before the button shows a price. The
 * variants differ in picture, in layout and in whether they heed blocked touch.
 */
#include "game/lobby/buy_button.hpp"

#include <utility>

#include "game/lobby/panel.hpp"
#include "ui/buttons.hpp"

namespace zephra {

namespace {

constexpr ById<Currency, const char*> currency_icons{{"images/coin_ui.png", "images/ok.png"}};

}  // namespace

void BuyButton::set_price(Price price) const {
    icon.set_picture(currency_icons[price.currency]);
    amount.set_text(number_text(price.amount));
}

// Children are placed from the button's centre. The amount ends 9 short of the right edge and may
// reach left as far as x = 10, clear of the icon: a button 100 wide gives right = 41 and a maximum
// width of 31.
BuyButton add_price_button(Game& game, engine::Group parent, engine::Vec2 center, std::function<void()> buy,
                           std::string_view picture_key) {
    constexpr double face_y = -2;  // the lip takes the bottom of the picture
    const auto button =
        add_button(game, parent, picture_key, {.x = center.x, .y = center.y, .on_release = std::move(buy)});
    const double right = button.width() / 2 - 9;
    return {
        .button = button,
        .icon = button.add_image(currency_icons[Currency::gold], {.y = face_y, .width = 16, .height = 16}),
        .amount =
            button.add_text("", {.x = right, .y = face_y, .anchor = Anchor::right, .max_width = right - 10}),
    };
}

BuyButton add_buy_button(Game& game, engine::Group parent, engine::Vec2 center, std::function<void()> buy,
                         std::string_view picture_key) {
    return add_price_button(game, parent, center, unless_blocked(game, std::move(buy)), picture_key);
}

// Takes the unwrapped price button, so `buy` is not held back by blocked touch. Only the button is
// returned; a caller that needs another price makes a new one.
engine::Button add_level_up_button(Game& game, engine::Group parent, engine::Vec2 center, int gold,
                                   std::function<void()> buy) {
    const BuyButton level_up =
        add_price_button(game, parent, center, std::move(buy), "images/btn/level_up.png");
    level_up.set_price({Currency::gold, gold});
    // Its longer caption leaves a narrower slot.
    level_up.icon.set_x(5).set_scale(0.85);
    level_up.amount.set_font_size(13).move_by(2, 0);
    return level_up.button;
}

}  // namespace zephra
