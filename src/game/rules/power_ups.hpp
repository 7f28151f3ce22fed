// The timed powers that item boxes give: the shield and the double bonus.
#pragma once

#include "game/game.hpp"

namespace zephra {

// A new shield replaces a running one.
void run_protect(Game& game, Millis time);
// Takes the shield away without a sound.
void clear_shield(Game& game);

void end_item_x2(Game& game);

}  // namespace zephra
