// Changing the music during a run.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Fades the music out and starts the track after the wait, unless the game is over by then.
void change_music(Game& game, const engine::Sound& track, Millis fade, Millis wait);

}  // namespace zephra
