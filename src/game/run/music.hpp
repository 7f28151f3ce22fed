// Changing the music during a run.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Fades the music out and starts the track after the wait, unless by then the game is over or other music has
// been started or asked for.
void change_music(Game& game, const engine::Sound& track, Millis fade, Millis wait);

}  // namespace zephra
