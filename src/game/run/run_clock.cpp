/*
 * Starts a timer that ticks ten times a second and drives the run's time from it. A `tick` adds to
 * the stage's log, advances a flight and, while play is on, lets `drain` take `balance.timeDecr`
 * off `game_time`. At zero `drain` hands over to `time_out`; before that, `warn_of_time` shows and
 * sounds the warnings. `time_flight` counts the ticks of a flight, and on reaching
 * `balance.zephraTime` it sets `stop_timer_zephra`, which holds `game_time` still.
 */
#include "game/run/run_clock.hpp"

#include <algorithm>
#include <cmath>

#include "app/audio.hpp"
#include "game/rules/character.hpp"
#include "game/rules/item.hpp"
#include "game/rules/zephra_mode.hpp"
#include "game/run/speed.hpp"
#include "game/run/stage_loading.hpp"
#include "game/run/time_out.hpp"
#include "game/scene/hud.hpp"

namespace zephra {

struct RunClock {
    bool hurry_up = false;      // the warning has shown for this pass through nine seconds
    double prev_game_time = 0;  // at the last countdown sound
};

namespace {

constexpr auto tick_time = 100ms;
constexpr double hurry_time = 9;

// Raises a banner that rests below the bottom edge, and lowers it again.
void bob_object(Game& game, engine::Node banner, Millis delay) {
    // A banner away from its resting place is still moving from an earlier call, and a second pair
    // of tweens would clash with the first.
    if (banner.y() != H) return;
    game.tweens.to(banner, {.y = H - 82, .delay = delay, .time = 500ms});
    // Delayed by the 500ms that the rise takes, so that the two tweens follow one another.
    game.tweens.to(banner, {.y = H, .delay = delay + 500ms, .time = 700ms});
}

void celebrate_flight(Game& game) {
    auto& flights = game.gameVars.logTable.zephra;
    if (!flights) flights.emplace();
    game.state.stop_timer_zephra = true;
    play_sound(game, game.snd.cheer);
    bob_object(game, game.elements.olle_1, 0ms);
    bob_object(game, game.elements.olle_2, 700ms);
    start_ride_zephra(game);
    character::zephraOlle(game);
}

void call_out_flight_time(Game& game, std::size_t tens_of_seconds) {
    // The first entry belongs to ten seconds: 1 gives index 0, and with four sounds 6 gives min(6,
    // 4) - 1 = 3, the last. The count must not be 0; `time_flight` passes at least 1.
    const auto nth_or_last = [&](const auto& list) {
        return list[std::min(tens_of_seconds, list.size()) - 1];
    };
    const Sounds& snd = game.snd;
    play_sound(game, *nth_or_last(std::array{&snd.zephra1, &snd.zephra2, &snd.zephra3, &snd.zephra4}));
    for (const auto image : {game.elements.img_zephra_time, nth_or_last(game.elements.txt_zephra_time)}) {
        game.tweens.to(image, {.alpha = 1, .time = 100ms});
        game.tweens.to(image, {.alpha = 0, .delay = 1100ms, .time = 200ms});
    }
}

void time_flight(Game& game) {
    const int ticks = ++game.state.zephra_time;
    if (ticks == balance.zephraTime) celebrate_flight(game);
    // At ten ticks a second this first holds at tick 60, six seconds in, and then again every two
    // seconds.
    if (ticks > 40 && ticks % 20 == 0) game.tweens.to(game.elements.gage_stop, {.alpha = 1, .time = 200ms});
    if (ticks % 100 == 0) call_out_flight_time(game, ticks / 100);
}

void show_hurry_up(Game& game) {
    const engine::Node label = game.elements.txt_stage.set_text("Hurry Up!");
    game.tweens.to(label, {.alpha = 1, .time = 100ms});
    game.tweens.to(label, {.alpha = 0, .scale = 2, .delay = 600ms, .time = 100ms, .then = [label] {
                               label.set_scale(1);
                           }});
}

void warn_of_time(Game& game) {
    RunClock& clock = *game.run_clock;
    const double time = game.state.game_time;
    // Rounded because repeated subtraction need not land exactly on 9: 9.04 and 8.96 both give 90.
    // `hurry_up` keeps neighbouring ticks that round alike from showing the label again.
    if (std::round(time * 10) == hurry_time * 10) {
        if (!clock.hurry_up) show_hurry_up(game);
        clock.hurry_up = true;
    } else if (time < hurry_time && static_cast<int>(time * 10) % 10 == 0 && time != clock.prev_game_time) {
        // Whole seconds are told by the first decimal: 7.03 gives 70 and sounds, 7.12 gives 71 and
        // does not. The remembered time keeps a halted clock from sounding on tick after tick.
        clock.prev_game_time = time;
        play_sound(game, game.snd.time_rest_second);
    } else {
        // Cleared away from nine seconds, so that time won back can bring the warning up once
        // more.
        clock.hurry_up = false;
    }
}

void drain(Game& game) {
    State& state = game.state;
    game.gameVars.playTime += balance.timeDecr;
    // Stopping at 0.0 is what lets the test below compare exactly. `playTime` goes on counting
    // while a flight holds the time.
    if (!state.stop_timer_zephra) state.game_time = std::max(0.0, state.game_time - balance.timeDecr);
    draw_time_bar(game);
    if (state.game_time == 0) {
        time_out(game);
    } else {
        warn_of_time(game);
    }

    character::time(game, state.game_time);
    const bool rushing = character::now(game, Character::zi_ruza) && character::checkSuper(game);
    // Raises the speed but does not lower it: a step already at or above the super speed stays.
    if (rushing && game.speed_step < balance.mrParkSuperSpeed) set_speed(game, balance.mrParkSuperSpeed);
}

void tick(Game& game) {
    // 100ms / 1000.0ms = 0.1, so the log is kept in seconds.
    if (StageLog* log = current_stage_log(game)) log->time += tick_time / 1000.0ms;
    if (game.state.zephra && !game.state.headstart) time_flight(game);
    if (game.state.play && !game.state.game_over) drain(game);
}

}  // namespace

void start_run_clock(Game& game) {
    game.group.ready.hide();
    game.tweens.to(game.elements.gray_bg, {.alpha = 0, .time = 200ms});

    game.state.game_time = game.max_time = balance.hp[game.character];
    item::gameStart(game);
    character::gameStart(game);
    character::play(game, Pose::run);
    // Level and skill count from 1, so the first of each adds nothing; level 3 with skill 2 adds
    // two level rates and one skill rate. The bonus goes to `game_time` and `max_time` alike.
    const double bonus = (game.state.level - 1) * balance.startTimeLevelBonusRate +
                         (game.skillLevels[Skill::max_time] - 1) * balance.startTimeSkillBonusRate;
    game.state.game_time += bonus;
    game.max_time += bonus;
    show_hud(game);

    game.ti.sky_timer.cancel();
    game.gameVars.playTime = 0;
    *game.run_clock = {};
    // Cancelled before it is replaced, or two clocks would drain the time side by side.
    game.ti.main_timer.cancel();
    game.ti.main_timer = game.timers.every(tick_time, [&game] { tick(game); });
}

}  // namespace zephra
