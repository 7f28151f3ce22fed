// Equipping, levelling and buying pets, and levelling the character.
#pragma once

#include <optional>

#include "game/game.hpp"

namespace zephra {

// The gold that the next level costs; absent at the top level.
std::optional<int> character_level_price(int level);
std::optional<int> pet_level_price(const OwnedPet& pet);

// Each of these does nothing when there is nothing to gain, and offers the shop when the wallet is short.
// A pet that is levelled or bought becomes the equipped one.
void level_up_character(Game& game);
void level_up(Game& game, Pet id);
void purchase_pet(Game& game, Pet id);

void select_pet(Game& game, std::optional<Pet> id);

}  // namespace zephra
