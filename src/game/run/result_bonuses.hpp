// The badges on the result's lines, which say who added how much.
#pragma once

#include "game/game.hpp"

namespace zephra {

// Replaces what `badges` holds. Its origin is the top left corner of the result's picture.
void show_result_bonuses(Game& game, engine::Group badges);

}  // namespace zephra
