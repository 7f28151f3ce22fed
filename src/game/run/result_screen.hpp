// The outcome of a run, counted up, with the buttons that restart or leave.
#pragma once

#include <functional>

#include "game/game.hpp"
#include "game/run/scoring.hpp"

namespace zephra {

// Also makes the empty frame of the side panel, `group.result_levelup`, which the lobby fills.
void create_result_screen(Game& game);

// Counts the lines up and then calls `on_counted`. The buttons stay off until `border_levelup`.
void show_result(Game& game, const RunResult& result, bool new_record, std::function<void()> on_counted);

// Slides the side panel out from behind the result, and then frees the buttons.
void border_levelup(Game& game);

void hide_result_screen(Game& game);

// Leaves the result screen for the lobby and then runs `open`; in the lobby it runs `open` at once.
void in_lobby(Game& game, std::function<void()> open);

}  // namespace zephra
