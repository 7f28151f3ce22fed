// The outcome of a run, counted up, with the buttons that restart or leave.
#pragma once

#include <functional>

#include "game/game.hpp"

namespace zephra {

// Also makes the empty frame of the side panel, `group.result_levelup`, which the lobby fills.
void create_result_screen(Game& game);

// Leaves the result screen for the lobby and then runs `open`; in the lobby it runs `open` at once.
void in_lobby(Game& game, std::function<void()> open);

}  // namespace zephra
