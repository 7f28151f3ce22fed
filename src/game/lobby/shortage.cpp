/*
 * Turns a purchase that cannot be paid into a confirm dialog that leads to a shop. On acceptance
 * the dialog closes first, then the caller's popups, and the menu switch is handed to in_lobby
 * last.
 */
#include "game/lobby/shortage.hpp"

#include <utility>

#include "game/lobby/select_menu.hpp"
#include "game/run/result_screen.hpp"
#include "ui/dialog.hpp"

namespace zephra {

void offer_currency_shop(Game& game, Currency lacking, std::function<void()> close_popups) {
    // Every currency but gold leads to the coin shop, while the text still names the one lacking.
    const Menu menu = lacking == Currency::gold ? Menu::shop_gold : Menu::shop_coin;
    const auto accept = [&game, menu, make_way = std::move(close_popups)] {
        closeDialog(game);
        if (make_way) make_way();
        // Forced, because blocked touch would otherwise make the switch do nothing.
        in_lobby(game, [&game, menu] { select_menu(game, menu, true); });
    };
    dialog(game, {.kind = DialogKind::confirm,
                  .text = game._s(join("purchase_not_enough_", text_of(lacking))),
                  .on_ok = accept});
}

}  // namespace zephra
