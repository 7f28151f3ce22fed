// The run's head-up display: the time bar, the counters, and the texts that pop up over the field.
#pragma once

#include <string_view>

#include "game/game.hpp"

namespace zephra {

void create_hud(Game& game);

// Sizes the bar for `max_time`, starts its glint and fades the whole display in.
void show_hud(Game& game);
void hide_hud(Game& game);
void stop_time_bar_glint(Game& game);

void draw_time_bar(Game& game);
void draw_run_counters(Game& game);
// One icon for each decoy and each helping hand that is left.
void draw_item_icons(Game& game);

// Shows the signed seconds beside the runner.
void pop_seconds(Game& game, double seconds);
// The same, and the bar flashes and is redrawn.
void show_time_change(Game& game, double seconds);

// Score and gold pop up in different colours.
enum class Gain { score, gold };

// Under the time bar.
void pop_bonus(Game& game, Gain gain, std::string_view text);
void pop_over_runner(Game& game, Gain gain, int amount);
void pop_over_pet(Game& game, Gain gain, int amount);

}  // namespace zephra
