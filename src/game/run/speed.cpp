/*
 * Changes the run's speed in two stages. `set_speed` records the wanted step in `speed_step` and
 * updates the streaks and the badge; `apply_speed` compares that with `applied_speed` and passes a
 * change on to the pooled objects' bodies. `settle_speed` moves the target along with the speed.
 * Setting a speed also cancels a slow-down still pending from a landing.
 */
#include "game/run/speed.hpp"

#include "game/rules/character.hpp"

namespace zephra {

namespace {

constexpr int top_speed = 12;
constexpr double velocity_per_step = 100;
constexpr auto effect_fade = 200ms;

void update_dash(Game& game) {
    State& state = game.state;
    const engine::Sprite streaks = game.elements.eff_speed;
    if (state.fly && (state.ride_name == Ride::hawk || state.ride_name == Ride::rocket)) {
        game.tweens.cancel(streaks);
        game.tweens.to(streaks.play().to_front(), {.alpha = 0.7, .time = effect_fade});
        state.dash = true;
    } else if (state.dash) {
        game.tweens.cancel(streaks);
        // `dash` stays set until the fade has ended.
        game.tweens.to(streaks.pause(),
                       {.alpha = 0, .time = effect_fade, .then = [&state] { state.dash = false; }});
    }
}

// Gives the badge one turn and starts again from the end of it, until the step is no longer the
// top one.
void rotate_max_speed(Game& game) {
    if (game.speed_step != top_speed) return;
    game.tweens.to(
        game.elements.sprite_highscore,
        {.rotation = -360, .delta = true, .time = 700ms, .then = [&game] { rotate_max_speed(game); }});
}

void update_badge(Game& game, int step) {
    const engine::Node badge = game.elements.sprite_highscore;
    game.tweens.cancel(badge);
    if (step == top_speed && !game.state.fly) {
        game.tweens.to(badge.set_scale(0.7), {.alpha = 1, .scale = 1, .time = effect_fade});
        rotate_max_speed(game);
    } else {
        game.tweens.to(badge.set_scale(1), {.alpha = 0, .scale = 1.4, .time = effect_fade});
    }
}

// Objects that fail this test keep their own velocity, though `apply_speed` still notes the new
// step in them.
bool moves_with_world(const RunObject& object) {
    return object.name2 != ObjectType::knife && !object.is_gravity && !object.is_single;
}

}  // namespace

void set_speed(Game& game, int step) {
    // Judged by the step asked for, before `character::speed` can change it.
    game.state.super_speed = step >= top_speed;
    step = character::speed(game, step);
    cancel_landing_slow_down(game);
    if (step != game.applied_speed) game.speed_step = step;
    update_dash(game);
    update_badge(game, step);
}

void settle_speed(Game& game, int step) {
    game.target_speed = step;
    set_speed(game, step);
}

void cancel_landing_slow_down(Game& game) {
    // The timer has to be tested before it is cancelled, since the block is lifted here just when
    // a slow-down was pending.
    if (game.ti.speed_decrease) game.state.speed_decrease_block = false;
    game.ti.speed_decrease.cancel();
    game.ti.speed_decrease_2.cancel();
}

void apply_speed(Game& game) {
    const int step = game.speed_step;
    if (game.applied_speed == step) return;
    game.applied_speed = step;
    for (const ObjectType type : poolList()) {
        for (RunObject& object : game.arr.pools[type].slots) {
            if (object.speed == step) continue;
            object.speed = step;
            // Step 3 gives 300 along x; the velocity along y is set to 0.
            if (moves_with_world(object)) object.body().set_velocity(step * velocity_per_step, 0);
        }
    }
}

}  // namespace zephra
