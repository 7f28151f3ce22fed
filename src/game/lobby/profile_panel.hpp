// The player's records, character and pet.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_profile_panel(Game& game);
void open_profile_panel(Game& game);

}  // namespace zephra
