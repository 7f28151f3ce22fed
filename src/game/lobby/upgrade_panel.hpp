// The side panel of the result screen: level-ups and a recommended skill.
#pragma once

#include "game/game.hpp"

namespace zephra {

void fill_upgrade_panel(Game& game);

}  // namespace zephra
