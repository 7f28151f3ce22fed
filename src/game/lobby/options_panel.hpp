// Sound, vibration, notifications, the tutorial and the language.
#pragma once

#include "game/game.hpp"

namespace zephra {

void make_option_panel(Game& game);

}  // namespace zephra
