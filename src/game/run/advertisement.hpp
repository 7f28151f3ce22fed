// The advertisement over the result screen. Only Android shows one.
#pragma once

#include "game/game.hpp"

namespace zephra {

void show_admob(Game& game);
void hide_admob(Game& game);

}  // namespace zephra
