// The strip of character cards.
#pragma once

#include "app/storage/inventory.hpp"
#include "game/game.hpp"

namespace zephra {

void create_character_shop(Game& game);

// Replaces the cards of an earlier call.
void create_character_list(Game& game, const OwnedCharacters& owned);
void make_select_character(Game& game);

// Marks the card as owned; storing the character is the caller's part.
void purchase_character(Game& game, Character id, bool equip);

// Closes a character's or a pet's popup and brings back the panel beneath it.
void close_card(Game& game, engine::Group card);

}  // namespace zephra
