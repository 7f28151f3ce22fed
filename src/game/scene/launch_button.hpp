// The button that fires the pet's active skill, with its touch area.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_launch_button(Game& game);

// Fades the button in and brings its touch area onto the screen.
void show_launch_button(Game& game, Millis fade);
// Hides the button; a skill that is ready stays ready.
void hide_launch_button(Game& game, Millis fade = 0ms);
// Hides the button and takes the skill away.
void withdraw_pet_skill(Game& game);

}  // namespace zephra
