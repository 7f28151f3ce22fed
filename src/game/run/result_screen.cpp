/*
 * Builds the result screen hidden and then runs it through a chain of callbacks. `show_result`
 * resets the lines and counts the gold; the end of that starts `count_points`, whose total in turn
 * stamps a new record and calls `on_counted`. The buttons stay disabled until `border_levelup` has
 * slid the two pictures apart and `free_buttons` runs. From there a press either leaves for the
 * lobby or asks for a new run. `state.game_over` marks that the result is up: while it is set the
 * record badge pulses and `in_lobby` goes by way of `leave`.
 */
#include "game/run/result_screen.hpp"

#include <utility>

#include "app/audio.hpp"
#include "app/wallet.hpp"
#include "game/run/advertisement.hpp"
#include "game/run/character_swap.hpp"
#include "game/run/go_main.hpp"
#include "game/run/result_bonuses.hpp"
#include "game/run/run_start.hpp"
#include "game/run/stage_loading.hpp"
#include "game/scene/hud.hpp"
#include "ui/buttons.hpp"
#include "ui/colors.hpp"
#include "ui/count_up.hpp"

namespace zephra {

struct ResultScreen {
    engine::Text txt_get_gold, txt_result_score, txt_result_distance, txt_bonus_score;
    engine::Text txt_total_score, txt_highscore;
    engine::Group result_bonus;
    engine::Image result_highscore;
    engine::Button btn_restart, btn_exit;
};

namespace {

constexpr double result_width = 270;
constexpr double side_width = 186;
constexpr double overlap = 6;  // of the two pictures' empty margins
// 270 + 186 - 6 = 450, the width that `border_levelup` centres on the screen.
constexpr double pair_width = result_width + side_width - overlap;
constexpr auto slide_time = 200ms;

// Touches are blocked during the wait for `leaving_time`. `then` may be empty, as it is for the
// main button. Clearing `game_over` first ends the badge's pulse and keeps a further `in_lobby`
// from leaving a second time.
void leave(Game& game, std::function<void()> then) {
    game.state.block_touch = true;
    game.state.game_over = false;
    hide_result_screen(game);
    game.timers.after(leaving_time, [&game, arrived = std::move(then)] {
        go_main(game);
        if (arrived) arrived();
    });
}

void press_main(Game& game) {
    if (game.state.block_touch) return;
    hide_admob(game);
    play_sound(game, game.snd.click);
    leave(game, {});
}

void press_restart(Game& game) {
    if (game.state.block_touch) return;
    hide_admob(game);
    play_sound(game, game.snd.click);
    sweep_up_run(game);
    lay_floor_after_parking(game, 650);
    // Parks the runner 100 beyond the right edge, with the old velocity cleared so that it does
    // not carry over.
    game.runner.run.move_to(game.W + 100, standing_y).body().set_velocity(0, 0);
    load_data(game, Stage::lobby());
    // The result is still up here. `press_start` hides it once the star is spent, so a refusal
    // leaves the player on this screen.
    request_start(game, StartButton::result);
}

// The numbers are anchored at their right edge, so they grow to the left from x = 244 as they
// count up; `room` caps their width.
void create_lines(ResultScreen& screen, engine::Group result) {
    const auto line = [result](double y, engine::Color color, double size = 17, double room = 68) {
        return result.add_text(
            "0",
            {.x = 244, .y = y, .size = size, .color = color, .anchor = Anchor::right, .max_width = room});
    };
    screen.txt_get_gold = line(58, color::dark_brown);
    screen.txt_result_score = line(90, color::dark_brown);
    screen.txt_result_distance = line(122, color::dark_brown);
    screen.txt_bonus_score = line(154, color::dark_brown);
    screen.txt_total_score = line(194, color::yellow, 24, 120);
    screen.txt_highscore = line(226, engine::white, 17, 100);
}

void create_buttons(Game& game, engine::Group result) {
    ResultScreen& screen = *game.result_screen;
    screen.btn_exit = add_button(game, result, "images/btn/btn_main_result.png",
                                 {.x = 60, .y = 267, .on_release = [&game] { press_main(game); }});
    screen.btn_restart = add_button(game, result, "images/btn/restart.png",
                                    {.x = 180, .y = 267, .on_release = [&game] { press_restart(game); }});
    game.elements.star_labels[StartButton::result] = {
        .txt_star = screen.btn_restart.add_text(
            "5", {.x = -30, .y = -2, .size = 15, .emboss = true, .max_width = 22}),
        // Outside the result, which is gone by the time that this floats up.
        .txt_minus = game.gameVars.this_scene.add_text("-1", {.size = 20, .emboss = true, .visible = false}),
    };
}

void create_side_panel(Game& game) {
    const auto panel = game.gameVars.this_scene.add_group({.y = 13, .visible = false});
    game.group.result_levelup = panel;
    panel.add_image(game._s("images/ui_png/game_result2.png"), {.anchor = Anchor::top_left});
    game.elements.txt_gold_levelup = panel.add_text(
        "",
        {.x = 166, .y = 42, .size = 14, .color = color::yellow, .anchor = Anchor::right, .max_width = 64});
}

void pulse_highscore(Game& game, double step) {
    if (!game.state.game_over) return;
    game.tweens.to(game.result_screen->result_highscore,
                   {.scale = 0.8 - step,
                    .time = 200ms,
                    .ease = step > 0 ? Ease::out_quad : Ease::in_quad,
                    .then = [&game, step] { pulse_highscore(game, -step); }});
}

void stamp_highscore(Game& game) {
    // Starts transparent and three times as large, then comes down to full opacity and normal size
    // like a stamp. Setting both values here also undoes what an earlier pulse left behind.
    const auto badge = game.result_screen->result_highscore.set_alpha(0).set_scale(3).show();
    game.tweens.to(badge, {.alpha = 1, .scale = 1, .time = 300ms, .ease = Ease::in_quad, .then = [&game] {
                               pulse_highscore(game, -0.05);
                           }});
}

void reset_lines(Game& game) {
    ResultScreen& screen = *game.result_screen;
    for (const auto& line : {screen.txt_result_score, screen.txt_bonus_score, screen.txt_total_score}) {
        line.set_text("0");
    }
    screen.txt_result_distance.set_text("m");
    screen.txt_highscore.set_text(join(game.userInfo.highscore));
    screen.result_highscore.hide();
    show_result_bonuses(game, screen.result_bonus);
    // Dimmed and disabled, since the counting and the slide are still to come; `free_buttons`
    // undoes both.
    for (const auto& button : {screen.btn_restart, screen.btn_exit}) button.set_alpha(0.5).set_enabled(false);
}

// The four counters are started together. `on_done` hangs on the total alone, so the end of that
// counter stands for the end of the whole.
void count_points(Game& game, const RunResult& result, std::function<void()> on_done) {
    ResultScreen& screen = *game.result_screen;
    effectCount(game, screen.txt_result_score, {.target = result.score});
    effectCount(game, screen.txt_result_distance, {.target = result.distance, .suffix = "m"});
    effectCount(game, screen.txt_bonus_score, {.target = result.level_bonus});
    effectCount(game, screen.txt_total_score,
                {.target = result.total, .sound = game.snd.time_rest_second, .on_done = std::move(on_done)});
}

void free_buttons(Game& game) {
    // `press_main` and `press_restart` return early while this is set, so enabling the buttons
    // would not be enough.
    game.state.block_touch = false;
    for (const auto& button : {game.result_screen->btn_restart, game.result_screen->btn_exit}) {
        game.tweens.to(button.set_enabled(true), {.alpha = 1, .time = 100ms});
    }
}

}  // namespace

void create_result_screen(Game& game) {
    create_side_panel(game);

    ResultScreen& screen = *game.result_screen;
    const auto result = game.gameVars.this_scene.add_group({.y = 7, .visible = false});
    game.group.result = result;
    result.add_image(game._s("images/ui_png/game_result.png"), {.anchor = Anchor::top_left});
    create_lines(screen, result);
    create_buttons(game, result);
    // A group of its own lets `show_result_bonuses` clear the badges without touching the lines.
    screen.result_bonus = result.add_group();
    screen.result_highscore = result.add_image("images/highscore.png", {.x = 20, .y = 24});
}

// `on_counted` is called without a check and must not be empty. The handlers run after this call
// has returned, so they keep their own copies of `result`, `new_record` and the callback.
void show_result(Game& game, const RunResult& result, bool new_record, std::function<void()> on_counted) {
    // With `is_start` cleared, the restart button can get past `start_only_once` again.
    game.state.is_start = game.state.game_over_screen = false;
    game.elements.gray_bg.set_alpha(0.3).to_front();
    game.elements.img_gameover.set_alpha(0);
    hide_hud(game);
    reset_lines(game);
    game.group.result.set_x((game.W - result_width) / 2).show().to_front();

    const auto total_counted = [&game, new_record, then = std::move(on_counted)] {
        if (new_record) stamp_highscore(game);
        then();
    };
    effectCount(game, game.result_screen->txt_get_gold,
                {.target = static_cast<double>(game.run_gold),
                 .sound = game.snd.gold,
                 .on_done = [&game, result, total_counted] { count_points(game, result, total_counted); }});
}

void border_levelup(Game& game) {
    const engine::Group result = game.group.result;
    const engine::Group side = game.group.result_levelup;
    const double left = (game.W - pair_width) / 2;
    // The order of the two `to_front` calls puts the side panel under the result. On a screen 480
    // wide the result stands at 105 and the panel starts at 135, so it ends at 321, behind the
    // result's right edge at 375. They then slide to 15 and 279.
    side.set_x(result.x() + 30).show().to_front();
    result.to_front();
    game.tweens.to(side, {.x = left + result_width - overlap, .time = slide_time});
    // The end of the slide frees the buttons, so they cannot be pressed while they are moving.
    game.tweens.to(result, {.x = left, .time = slide_time, .then = [&game] { free_buttons(game); }});
    show_wallet(game);
    game.sceneFunctions.fill_upgrade_panel();
}

void hide_result_screen(Game& game) {
    game.group.result.hide();
    game.group.result_levelup.hide();
}

void in_lobby(Game& game, std::function<void()> open) {
    if (game.state.game_over) return leave(game, std::move(open));
    open();
}

}  // namespace zephra
