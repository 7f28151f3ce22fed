// The strip of owned pets' cards, from which one is equipped.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_pet_select(Game& game);

// Replaces the cards with those of the pets as they are now.
void deal_pet_cards(Game& game);

}  // namespace zephra
