// The timed powers that item boxes give: the shield, the magnet and the double bonus.
#pragma once

#include "game/game.hpp"

namespace zephra {

// A new shield replaces a running one.
void run_protect(Game& game, Millis time);
// The bubble bursts, but the runner stays invulnerable for the rest of the shield's time.
void crack_shield(Game& game);
// The bubble bursts, and only a moment of invulnerability is left.
void break_shield(Game& game);
// Takes the shield away without a sound.
void clear_shield(Game& game);

// A second magnet starts the time anew.
void start_item_magnet(Game& game);

// A running bonus is not extended.
void start_item_x2(Game& game);
void end_item_x2(Game& game);

}  // namespace zephra
