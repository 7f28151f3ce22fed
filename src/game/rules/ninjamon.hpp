// The six skills that the launch button fires.
#pragma once

#include "game/game.hpp"

namespace zephra {
namespace ninjamon {

bool has_active_skill(Pet id);

// Fires the skill of the pet on show, which must have one.
void action(Game& game);

// Only while that skill is on.
void end_burst(Game& game);
void end_field(Game& game);

}  // namespace ninjamon
}  // namespace zephra
