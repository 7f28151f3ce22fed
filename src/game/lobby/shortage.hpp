// What happens when the wallet is short.
#pragma once

#include <functional>

#include "game/game.hpp"

namespace zephra {

// Says so and offers the shop that sells the currency, leaving the result screen if that is up.
// `close_popups` runs first when the player accepts.
void offer_currency_shop(Game& game, Currency lacking, std::function<void()> close_popups = {});

}  // namespace zephra
