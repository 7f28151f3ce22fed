// Sound, vibration, notifications, the tutorial and the language.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_options_panel(Game& game);

}  // namespace zephra
