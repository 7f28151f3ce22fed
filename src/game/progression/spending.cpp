/*
 * Charges a price and runs the purchase's own writes inside one transaction, with the on-screen
 * part queued to follow the commit.
 */
#include "game/progression/spending.hpp"

#include "app/storage/saving.hpp"
#include "game/progression/missions.hpp"

namespace zephra {

bool spend(Game& game, const Purchase& purchase) {
    const Price price = purchase.price;
    if (!can_pay(game, price)) return false;

    const bool in_gold = price.currency == Currency::gold;
    const double amount = price.amount;
    transact(game, [&] {
        // The change is signed: a price of 300 gold goes in as -300.
        change_wallet(game, in_gold ? WalletChange{.gold = -amount} : WalletChange{.gem = -amount});
        if (purchase.store) purchase.store();
        if (purchase.then) game.db.after_commit(purchase.then);
        // A free purchase still stores its goods but counts towards no spending mission.
        if (amount > 0) {
            update_mission(game, in_gold ? Division::accrue_gold_use : Division::accrue_gem_use, amount,
                           true);
        }
    });
    return true;
}

}  // namespace zephra
