// The character's and the pet's level-up controls, as the profile and the result screen show them.
#pragma once

#include "game/game.hpp"

namespace zephra {

enum class UpgradePlace { profile, result };

// Puts them into that place's panel, in place of wherever they were.
void place_upgrades(Game& game, UpgradePlace place);

// Redraws them from the current state.
void show_upgrades(Game& game);

}  // namespace zephra
