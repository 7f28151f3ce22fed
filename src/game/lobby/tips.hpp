// The rotating tips of the gacha and the profile.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Starts the rotation for the selected menu. It ends by itself once that is a menu without tips.
void change_desc(Game& game);

}  // namespace zephra
