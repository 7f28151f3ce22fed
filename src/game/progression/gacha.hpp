// What a capsule holds.
#pragma once

#include <span>
#include <variant>

#include "app/storage/inventory.hpp"

namespace zephra {

struct ItemPrize {
    RunItem item_id{};
    int amount = 0;
};

struct CardPrize {
    enum class Type {
        new_card,
        max_level,  // the level and the max level rose by one
        level,      // the level alone did
        refund,
    };

    Type type{};
    OwnedPet pet;  // as it is after the draw
    int refund_price = 0;
};

using GachaResult = std::variant<ItemPrize, CardPrize>;

// For a roll from 1 to 100. No class means a run item.
std::optional<PetClass> class_of_roll(Currency currency, int roll);

CardPrize card_prize(Pet id, std::span<const OwnedPet> owned);

GachaResult roll_gacha(engine::Random& random, Currency currency, std::span<const OwnedPet> owned);

}  // namespace zephra
