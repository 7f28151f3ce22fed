// The prompt to play without the social platform.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_guest_login(Game& game);

}  // namespace zephra
