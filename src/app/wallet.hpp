// The one place where gold and gems change. Its labels always show what is stored.
#pragma once

#include "app/app.hpp"

namespace zephra {

struct Price {
    Currency currency = Currency::gold;
    int amount = 0;
};

// Negative amounts are taken out.
struct WalletChange {
    double gold = 0;
    double gem = 0;
};

bool can_pay(const App& app, Price price);

// Joins the open transaction, if any; the labels follow at the commit. Throws, and so rolls that
// transaction back, rather than take out more than there is.
void change_wallet(App& app, WalletChange change);

// The same for balances that the game server has decided.
void set_wallet(App& app, double gold, double gem);

// Writes the whole gold and gems into their labels.
void show_wallet(App& app);

}  // namespace zephra
