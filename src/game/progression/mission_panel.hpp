// The list of missions with their progress and rewards.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_mission_panel(Game& game);
void open_mission_panel(Game& game);

}  // namespace zephra
