// Buying run items, packs and characters.
#pragma once

#include <functional>

#include "game/game.hpp"
#include "game/lobby/offers.hpp"

namespace zephra {

// The two halves of a delivery, as `Purchase` describes them.
struct Goods {
    std::function<void()> store;
    std::function<void()> then;
};

// Asks first, except for a run item. A short wallet leads to the currency shop and changes nothing.
void confirm_purchase(Game& game, const Offer& offer, const Goods& goods);

}  // namespace zephra
