// The pet select panel, the card detail popup and the collection book: popups over the lobby.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_pet_panels(Game& game);
void show_pet_select(Game& game);

// Redraws the lists that are open, where they are scrolled to, after a pet has changed.
void refresh_pet_panels(Game& game);
// Closes all three, and the reveal if the popup was opened from one.
void close_pet_panels(Game& game);

}  // namespace zephra
