// What the pet on show does for the runner.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Its first or second skill value at its level. A pet must be on show.
double pet_skill_value(const Game& game, int which = 1);

void update_bonus_rates(Game& game);
void skill_reset(Game& game);

// Also ends a running skill.
void cancel_pet_timers(Game& game);

// Starts the cool-down of an active skill.
void regenActionButton(Game& game);
void launch_pet_skill(Game& game);
// Ends a running burst, field or guard.
void clearSkill(Game& game);

}  // namespace zephra
