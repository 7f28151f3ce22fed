/*
 * Runs the world once per frame: applies the speed, stamps the time, scrolls and counts the
 * distance while a run is started, then arranges what depends on where the runner is. The order
 * matters, because the runner is first brought back into bounds and pinned to its home x, and the
 * sensors and effects are then placed from that corrected position. A paused frame ends after the
 * speed and the time stamp. Starting the loop registers one frame listener, which stopping
 * removes.
 */
#include "game/run/game_loop.hpp"

#include <algorithm>

#include "game/rules/companion.hpp"
#include "game/rules/rides.hpp"
#include "game/run/character_swap.hpp"
#include "game/run/columns.hpp"
#include "game/run/speed.hpp"
#include "game/scene/backgrounds.hpp"
#include "game/scene/knife_warnings.hpp"

namespace zephra {

namespace {

using engine::Vec2;

// Adds this frame's step and drops the fraction: from 74 a step of 3 gives 77, so 2 m become 3 m.
// The label is rewritten only when the whole metre changes, not every frame.
void count_distance(Game& game) {
    constexpr int steps_per_meter = 25;
    game.distance_raw += game.speed_step;
    const int meters = game.distance_raw / steps_per_meter;
    if (meters == game.distance_meter) return;
    game.distance_meter = meters;
    game.elements.txt_distance.set_text(join(meters, "m"));
}

// The camera only ever follows upwards.
void move_camera(Game& game) {
    constexpr double headroom = 100;
    const engine::Node run = game.runner.run;
    // Up is negative y: a runner at 40 lifts the world by 60, one at 250 leaves it at 0, as does
    // an inactive body.
    const double lift = run.body().active() ? std::max(0.0, headroom - run.y()) : 0;
    const bool fixed_horizon = game.state.running_bg == Theme::sky || game.state.running_bg == Theme::beach;
    game.group_main.set_y(lift);
    // The backdrop moves at half the rate, by H at most.
    game.group.bg2.set_y(fixed_horizon ? 0 : std::min(lift / 2, H));
}

void keep_runner_in_bounds(Game& game) {
    constexpr double lowest = 480;
    constexpr double in_the_pit = 420;
    constexpr double highest = -700;
    const double rightmost = 680 + game.excess_width;

    const engine::Node run = game.runner.run;
    if (run.y() > lowest) {
        run.set_y(in_the_pit).body().set_sensor(false);
    } else if (run.y() < highest) {
        // Only the motion is stopped here; the height is left alone, and the restored gravity
        // brings the runner down.
        run.body().set_velocity(0, 0).set_gravity_scale(1);
    }
    if (run.x() > rightmost) run.set_x(rightmost);
}

void place_labels(Game& game) {
    const auto above = [](engine::Node figure) { return figure.y() > H ? 250 : figure.y() - 50; };
    game.group.character_ui.set_y(above(game.runner.run));

    const auto pet = game.state.selected_pet;
    const bool earns = pet == Pet::butter_yellow || pet == Pet::butter_horang || pet == Pet::wopa;
    if (game.elements.pet && (game.state.possible_pet_skill || earns)) {
        game.group.pet_ui.set_y(above(game.elements.pet));
    }
}

// The world's friction and bumps would carry the runner off. Whoever walks it elsewhere gets their way.
void pin_runner(Game& game) {
    const State& state = game.state;
    const engine::Node run = game.runner.run;
    const double home = runner_home_x(game);
    if (is_swapping(game) || (game.gameVars.tutorial && !game.gameVars.tutorial_lock)) return;

    if (state.ending) {
        // During the ending the runner may fall behind home but not pass it.
        run.set_x(std::min(run.x(), home));
    } else if (state.play || state.ready) {
        run.set_x(home);
    }
}

void place_sensors(Game& game) {
    const Vec2 at = game.runner.run.position();
    const double feet = at.y + game.runner.v_height_bottom;
    game.sensors.head.move_to(at.x, at.y - 25);
    game.sensors.foot.move_to(at.x, feet - 1);
    game.sensors.foot2.move_to(at.x, feet - 5);
    game.sensors.body.move_to(at.x, at.y + 15);
}

void place_effects(Game& game) {
    constexpr double out_of_sight = -150;
    const Elements& elements = game.elements;
    const Vec2 at = game.runner.run.position();
    const bool on_hawk = game.state.ride_name == Ride::hawk;

    if (elements.protect.alpha() != 0) elements.protect.move_to(on_hawk ? out_of_sight : at.x - 45, at.y);
    if (game.state.item_magnet) elements.sprite_anti.move_to(at);
    for (const engine::Node ring : {elements.sprite_magnet_1, elements.sprite_magnet_2}) {
        ring.move_to(on_hawk ? at + Vec2{-14, 8} : at);
    }
    if (game.state.dash) elements.eff_speed.move_to(on_hawk ? at + Vec2{0, 20} : at);
    elements.sprite_highscore.move_to(at);
}

void game_loop(Game& game) {
    apply_speed(game);
    // Stamped before the pause check; the throw from a wire in jump.cpp takes it as the current
    // time.
    game.gameVars.tPrevious = game.engine.clock.now();
    if (game.state.pause) return;

    clamp_warning_signs(game);
    if (game.state.start) {
        scroll_backgrounds(game, engine::frame_time);
        count_distance(game);
        stream_columns(game);
    }
    move_camera(game);
    keep_runner_in_bounds(game);
    place_labels(game);
    steer_pet(game);
    pin_runner(game);
    place_sensors(game);
    place_effects(game);
    steer_rides(game);
}

}  // namespace

void start_game_loop(Game& game) {
    if (!game.frame_listener) game.frame_listener = game.engine.frames.add([&game] { game_loop(game); });
}

void stop_game_loop(Game& game) {
    game.frame_listener.remove();
}

}  // namespace zephra
