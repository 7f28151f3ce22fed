// Changes of theme behind a wipe, with their tints, weather and music.
#pragma once

#include <optional>

#include "game/game.hpp"

namespace zephra {

// `world` is 1 to 8, or absent for the lobby, the tutorial and the sky. The theme on show changes nothing.
void change_bg(Game& game, Theme theme, std::optional<int> world);

void stop_rain(Game& game);
void start_waves(Game& game);
void stop_waves(Game& game);

}  // namespace zephra
