// The parallax layers of the seven themes.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_backgrounds(Game& game);

// Moves the layers of the theme on show by one frame's worth of travel and wraps those that left the screen.
void scroll_backgrounds(Game& game, Millis elapsed);

}  // namespace zephra
