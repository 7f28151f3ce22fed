// The nine lanes that light up before a knife is thrown.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_knife_warnings(Game& game);
void raise_knife_warnings(Game& game);

// Marks the knife's lane and throws it two seconds later.
void warn_of_knife(Game& game, RunObject& knife);

// Keeps the danger signs on the screen while the camera moves.
void clamp_warning_signs(Game& game);

void pause_knife_warnings(Game& game);
void resume_knife_warnings(Game& game);

// No waiting knife is thrown; the lanes go dark after the delay.
void cancel_knife_warnings(Game& game, Millis delay);

}  // namespace zephra
