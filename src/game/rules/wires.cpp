/*
 * Hangs the runner on a wire, lets it sink, lifts it and throws it off through a chain of timers.
 * catch_wire clears what earlier steps left behind and picks a slide by wire type and speed; hang
 * then starts the release, the push and the throw, and the throw starts the end of the roll. The
 * flag super_line stays true while the runner hangs, and once it is cleared a pending throw does
 * nothing. leave_wire breaks the chain at whatever step it has reached.
 */
#include "game/rules/wires.hpp"

#include <algorithm>

#include "app/audio.hpp"
#include "game/rules/character.hpp"
#include "game/rules/companion.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/run/damage.hpp"
#include "game/run/speed.hpp"
#include "game/scene/effects.hpp"

namespace zephra {

namespace {

// Push and throw are timed from the catch, and throw_delay from the release. Grip and throw_delay
// together reach push_at in each row, as in short_slow: 100 ms + 200 ms = 300 ms. A tap therefore
// gains height from the moment of the push.
struct Slide {
    int speed_step;
    double pull;         // downwards at the catch; twice as much pushes the runner up again
    Millis throw_delay;  // a tap gains height from this long after the wire may be let go
    Millis push_at;
    Millis throw_at;
    Millis roll_time;         // after the throw
    bool jump_waits = false;  // the air jump comes back only after the roll
};

struct Wire {
    ObjectType type;
    Slide ordinary;
    Slide at_top_speed;
};

// The push comes halfway to the throw in each row, here at 300 of 600 ms, so sinking and rising
// last equally long.
constexpr Slide short_slow{8, 2000, 200ms, 300ms, 600ms, 450ms};
constexpr Slide short_fast{12, 2000, 100ms, 200ms, 400ms, 300ms};
constexpr Slide middle_slow{8, 2000, 300ms, 400ms, 800ms, 450ms};
constexpr Slide middle_fast{12, 2500, 200ms, 300ms, 600ms, 300ms};
constexpr Slide long_fast{12, 2000, 400ms, 500ms, 1000ms, 1000ms, true};

// The last row has the same slide twice, so that wire sets speed step 12 whatever the speed at the
// catch.
constexpr Wire wires[] = {
    {ObjectType::line, short_slow, short_fast},
    {ObjectType::buddha_small_line, short_slow, short_fast},
    {ObjectType::buddha_n_line, middle_slow, middle_fast},
    {ObjectType::song_line, long_fast, long_fast},
};

constexpr auto grip_time = 100ms;  // before a tap may let go
constexpr double throw_speed = 600;
constexpr double zoom = 1.15;

// The type must be in the table, since the search result is used unchecked. On a short wire step
// 10 gets the ordinary slide, and hang slows the run to 8; step 12 or more gets the fast one. The
// reference points into a constant table, so the timers may keep it.
const Slide& slide_on(ObjectType type, int speed_step) {
    const Wire& wire = *std::ranges::find(wires, type, &Wire::type);
    return speed_step >= wire.at_top_speed.speed_step ? wire.at_top_speed : wire.ordinary;
}

// About the middle of the screen's top edge.
void zoom_in_and_out(Game& game) {
    // Scaling spreads the world from its left edge, and the shift brings the middle back: at a
    // width of 480 it is -0.15 * 240 = -36. Cancelling first keeps an earlier wire's zoom from
    // pulling against this one.
    const engine::Group world = game.group_main;
    game.tweens.cancel(world);
    game.tweens.to(world, {.x = (1 - zoom) * game.W / 2, .scale = zoom, .time = 200ms});
    game.tweens.to(world, {.x = 0, .scale = 1, .delay = 500ms, .time = 300ms});
}

void shake_off_pet(Game& game) {
    if (!is_walking(game.state.selected_pet)) return;
    game.elements.pet.body().set_sensor(true);
    game.state.pet_possible_hat = false;
}

void open_hands(Game& game) {
    game.runner.run.body().set_gravity_scale(1);
    game.state.super_line = false;
    stop_jump(game);
}

// What an earlier wire or ball has left waiting, and the wire's hold on the runner.
void drop_waiting_steps(Game& game) {
    // Gravity is left alone here because a rider also comes this way and must keep its weight.
    const Handles& ti = game.ti;
    for (const engine::Timer& step : {ti.line_1, ti.line_2, ti.line_3, ti.line_4, ti.line_5, ti.jump})
        step.cancel();
    game.state.super_line = false;
    stop_jump(game);
}

void free_jumps(State& state) {
    state.jump_line = state.jump_block = state.jump_line_up = false;
}

void allow_release(Game& game, const Slide& slide) {
    game.state.jump_line_up = true;
    game.state.time_line = game.gameVars.tPrevious;
    game.state.jump_line_up_delay = slide.throw_delay;
}

// If something else has changed the action since the throw, its pose and jumps are not
// overwritten.
void end_roll(Game& game, const Slide& slide) {
    if (game.state.action != Action::line) return;
    game.state.action = Action::jump;
    character::play(game, Pose::jump);
    if (slide.jump_waits) game.jump_count = 1;
}

void throw_off(Game& game, const Slide& slide) {
    if (!game.state.super_line) return;  // a tap came first
    // This clears super_line, so the runner's protection by the wire ends with the throw.
    open_hands(game);
    game.runner.run.body().set_velocity(0, -throw_speed);
    character::play(game, Pose::roll_reverse);
    if (!slide.jump_waits) game.jump_count = 1;
    restart(game, game.ti.line_3, 100ms, [&game] { free_jumps(game.state); });
    restart(game, game.ti.line_4, slide.roll_time, [&game, &slide] { end_roll(game, slide); });
}

void hang(Game& game, const Slide& slide) {
    State& state = game.state;
    play_sound(game, game.snd.line);
    zoom_in_and_out(game);
    start_jump(game);
    character::play(game, Pose::ride_line);
    state.jump_line = state.jump_block = state.super_line = true;
    state.action = Action::line;
    if (game.speed_step != slide.speed_step) set_speed(game, slide.speed_step);

    const engine::Body body = game.runner.run.body();
    // Without gravity or old speed only the pull moves the runner. The later push is twice as
    // strong the other way, so it cancels the sinking and leaves an equal rise.
    body.set_gravity_scale(0).set_velocity(0, 0).apply_force(0, slide.pull);
    restart(game, game.ti.line_3, grip_time, [&game, &slide] { allow_release(game, slide); });
    restart(game, game.ti.line_1, slide.push_at, [body, &slide] { body.apply_force(0, -2 * slide.pull); });
    restart(game, game.ti.line_2, slide.throw_at, [&game, &slide] { throw_off(game, slide); });
}

}  // namespace

void catch_wire(Game& game, RunObject& wire) {
    State& state = game.state;
    if (!(state.play || game.gameVars.tutorial) || state.game_over) return;
    end_invincibility(game);
    cancel_landing_slow_down(game);
    game.ti.item_break.cancel();
    drop_waiting_steps(game);
    shake_off_pet(game);
    // A rider passes under the wire, and keeps its weight and whatever jumps it has.
    if (state.ride) return;
    // Clears jump_line_up, which hang does not touch, so a second catch has to wait out the grip
    // time again.
    free_jumps(state);
    hang(game, slide_on(wire.name2, game.speed_step));
}

void leave_wire(Game& game) {
    drop_waiting_steps(game);
    game.runner.run.body().set_gravity_scale(1);
    free_jumps(game.state);
}

}  // namespace zephra
