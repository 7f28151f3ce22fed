/*
 * Takes an offer from the tap to the payment. A run item is paid for at once; other offers go
 * through a dialog whose OK leads to the same `apply_purchase`.
 */
#include "game/lobby/purchases.hpp"

#include "app/analytics.hpp"
#include "app/audio.hpp"
#include "game/lobby/shortage.hpp"
#include "game/progression/spending.hpp"
#include "game/scene/toast.hpp"
#include "ui/dialog.hpp"

namespace zephra {

namespace {

void apply_purchase(Game& game, Price price, const Goods& goods) {
    // Captures by reference, so it is valid only until `apply_purchase` returns. `then` may be
    // empty and is tested.
    const auto deliver = [&] {
        popup(game, game._s("purchase_complete"));
        play_sound(game, game.snd.purchase);
        if (goods.then) goods.then();
    };
    // A false result means no purchase, and the shop opens for the currency of this price.
    if (!spend(game, {price, goods.store, deliver})) offer_currency_shop(game, price.currency);
}

}  // namespace

void confirm_purchase(Game& game, const Offer& offer, const Goods& goods) {
    const std::string action = join("buy/", text_of(offer.tab));
    if (offer.tab == ShopTab::item) {
        gaEvent(game, "shop", action, offer.name);
        return apply_purchase(game, offer.price, goods);
    }

    // Copies the offer and the goods, because the dialog is answered after `confirm_purchase` has
    // returned.
    const auto accept = [&game, action, offer, goods] {
        gaEvent(game, "shop", action, offer.name, offer.price.amount);
        // Closed first: it then takes no second OK, and a write that fails leaves the touch free.
        closeDialog(game);
        apply_purchase(game, offer.price, goods);
    };
    gaEvent(game, "shop", join("ask/", text_of(offer.tab)), offer.name);
    dialog(game, {.kind = DialogKind::confirm, .text = purchase_question(game, offer), .on_ok = accept});
}

}  // namespace zephra
