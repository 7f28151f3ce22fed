// The rotating tips of the gacha and the profile.
#pragma once

#include "game/game.hpp"

namespace zephra {

void change_desc(Game& game);

}  // namespace zephra
