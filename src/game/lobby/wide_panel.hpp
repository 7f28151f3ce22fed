// The frame of the popups that hold cards.
#pragma once

#include <string_view>

#include "game/game.hpp"

namespace zephra {

// A hidden group in the middle of the screen, 472 by 292 from its origin, with a well for a list.
engine::Group create_wide_panel(Game& game, std::string_view title, engine::Callback on_exit);

}  // namespace zephra
