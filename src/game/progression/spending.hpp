// Paying for things.
#pragma once

#include <functional>

#include "app/wallet.hpp"
#include "game/game.hpp"

namespace zephra {

struct Purchase {
    Price price;
    // Writes the goods to the database, and touches nothing else: it may be rolled back.
    std::function<void()> store;
    // Shows them, once price and goods are safely stored.
    std::function<void()> then;
};

// Price, goods and the missions that count spending commit as one. False, and nothing done, when the
// wallet is short.
bool spend(Game& game, const Purchase& purchase);

}  // namespace zephra
