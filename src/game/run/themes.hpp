// Changes of theme behind a wipe, with their tints, weather and music.
#pragma once

#include <optional>

#include "game/game.hpp"
#include "game/scene/weather.hpp"

namespace zephra {

// `world` is 1 to 8, or absent for the lobby, the tutorial and the sky. Asking for the theme that is on show,
// or on its way, changes nothing. `state.running_bg` follows once the wipe covers the screen.
void change_bg(Game& game, Theme theme, std::optional<int> world);

}  // namespace zephra
