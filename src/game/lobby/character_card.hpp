// A character's card in the strip, and the larger one that a tap on it opens.
#pragma once

#include <functional>
#include <optional>

#include "app/wallet.hpp"
#include "game/game.hpp"

namespace zephra {

struct CharacterCard {
    Character id{};
    std::optional<Price> price;       // absent once it is owned; a price in gems means that it is locked
    std::function<void()> on_button;  // buy or select
};

// Draws the card, 130 by 216, into an empty group.
void create_character(Game& game, engine::Group group, const CharacterCard& card);

}  // namespace zephra
