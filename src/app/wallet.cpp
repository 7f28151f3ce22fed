#include "app/wallet.hpp"

#include <cmath>
#include <stdexcept>

#include "app/storage/saving.hpp"

namespace zephra {

bool can_pay(const App& app, Price price) {
    return (price.currency == Currency::gold ? app.wallet_gold() : app.wallet_gem()) >= price.amount;
}

void change_wallet(App& app, WalletChange change) {
    const double gold = app.wallet_gold() + change.gold;
    const double gem = app.wallet_gem() + change.gem;
    if ((change.gold < 0 && gold < 0) || (change.gem < 0 && gem < 0)) {
        throw std::logic_error("The wallet cannot go below zero");
    }
    set_wallet(app, gold, gem);
}

void set_wallet(App& app, double gold, double gem) {
    update_user(app, "gold = :gold, gem = :gem", {{"gold", gold}, {"gem", gem}});
    app.db.after_commit([&app] { show_wallet(app); });
}

void show_wallet(App& app) {
    const std::string gold = number_text(std::floor(app.wallet_gold()));
    app.elements.txt_gold.set_text(gold);
    app.elements.txt_gold_levelup.set_text(gold);
    app.elements.txt_gem.set_text(number_text(std::floor(app.wallet_gem())));
}

}  // namespace zephra
