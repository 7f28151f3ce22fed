// The parallax layers of the seven themes.
#pragma once

#include "game/game.hpp"

namespace zephra {

void prefetch_background(Game& game, Theme theme);
void create_backgrounds(Game& game);

// Hides the other themes.
void show_background(Game& game, Theme theme);
void tint_background(Game& game, Theme theme, engine::Color tint);

// What is added to this group lies in front of the theme's layers, and is shown and tinted with them.
engine::Group scenery_of(Game& game, Theme theme);

// Moves the layers of the theme on show by one frame's worth of travel and wraps those that left the screen.
void scroll_backgrounds(Game& game, Millis elapsed);

}  // namespace zephra
