// The pets that the player has.
#pragma once

#include <optional>
#include <span>

#include "game/game.hpp"

namespace zephra {

std::optional<OwnedPet> find_pet(std::span<const OwnedPet> owned, Pet id);

// The pet as it is when first bought or drawn.
OwnedPet newcomer(Pet id);

// Takes a pet that has just been stored, new or grown, into the owned list and to all that shows it.
void keep_pet(Game& game, const OwnedPet& pet);

}  // namespace zephra
