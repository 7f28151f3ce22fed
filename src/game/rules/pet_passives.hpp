// The skills that need no button: gifts at an interval, and guards that arm after a wait.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Sets `ti.pet_action` going, if the pet on show has such a skill.
void start_passive_skill(Game& game);

// The boson holds its place for this long, then falls back behind the runner.
void lower_guard(Game& game, Millis hold);

}  // namespace zephra
