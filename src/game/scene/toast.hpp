// Short confirmations that slide up from the bottom edge, one after another.
#pragma once

#include <string>

#include "game/game.hpp"

namespace zephra {

void create_toast(Game& game);

// Queues the text; it shows at once unless another toast is up.
void popup(Game& game, std::string text);

}  // namespace zephra
