// What the social platform's bridge reports.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Does nothing on a platform that has no bridge.
void start_bridge(Game& game);

}  // namespace zephra
