// What the lobby's sliding panels have in common.
#pragma once

#include "game/game.hpp"

namespace zephra {

// A hidden group inside the lobby, parked off the left edge, with an exit button that leads back to it.
engine::Group create_panel(Game& game);

}  // namespace zephra
