// The 2700 ms before the first stage: the runner leaves, the villain crosses, the runner gives chase.
#pragma once

#include <functional>

#include "game/game.hpp"

namespace zephra {

// Ends by loading the first stage of `levelTable`.
void play_intro(Game& game);

// He comes in on the right, laughs and flies off to the left, in 2000 ms.
void send_villain_across(Game& game, std::function<void()> then);

}  // namespace zephra
