// The character's and the pet's level-up controls, shared by the profile and the result screen.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Redraws them from the current state, wherever they are.
void show_upgrades(Game& game);

}  // namespace zephra
