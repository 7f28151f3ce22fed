// The popup that tells all about one pet, and levels or sells it.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_card_detail(Game& game);

// Opens the popup, or redraws it when it is open. Touch in the lobby is blocked until it closes.
void show_card_detail(Game& game, Pet id);
// Also ends a reveal that lies beneath. Does nothing when the popup is not open.
void close_card_detail(Game& game);

// Makes a tap on that area of a card or a cell open the popup.
void add_detail_tap(Game& game, engine::Group parent, engine::Rect area, Pet id);

}  // namespace zephra
