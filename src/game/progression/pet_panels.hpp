// The pet select panel, the card detail popup and the collection book.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_pet_panels(Game& game);
void show_pet_select(Game& game);

}  // namespace zephra
