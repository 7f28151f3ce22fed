/*
 * Runs the hawk flight as a chain of timed steps: leap, smoke, flight, blinking, landing.
 * turn_into_hawk starts the chain and each step restarts the same managed timer with the next one,
 * so cancelling that timer stops it wherever it stands. The ride state names the hawk from
 * take_wing on; until then the runner is merely leaping and fading out. The two early endings test
 * that timer too, and both come to restore_runner, one of them by way of the landing.
 */
#include "game/rules/hawk.hpp"

#include "app/audio.hpp"
#include "game/rules/character.hpp"
#include "game/rules/rides.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/rules/wires.hpp"
#include "game/run/damage.hpp"
#include "game/run/speed.hpp"
#include "game/scene/effects.hpp"

namespace zephra {

namespace {

// Each step from the leap to the landing waits on this one timer, so it runs exactly while there is a hawk.
constexpr auto next_step = "hawk";

constexpr double leap_speed = 800;
constexpr auto leap_time = 300ms;
constexpr auto fade_time = 200ms;
constexpr auto flight_time = 2100ms;
constexpr int hawk_speed_step = 12;
constexpr int blinks = 6;

engine::Sprite hawk_of(const Game& game) {
    return game.elements.rides[Ride::hawk];
}

bool is_hawk_out(Game& game) {
    return static_cast<bool>(game.ti.managed[next_step]);
}

// Undoes the leap as well as the flight. The runner's tweens go first, or a fade still under way
// would take its alpha down again. The ride state is cleared only if it names the hawk: a chain
// broken off during the leap must not wipe the state of another ride.
void restore_runner(Game& game) {
    const engine::Sprite run = game.runner.run;
    game.tweens.cancel(run);
    run.show().set_alpha(1).body().set_gravity_scale(1);

    State& state = game.state;
    if (state.ride_name != Ride::hawk) return;
    state.fly = state.ride = state.super_ride = false;
    state.ride_name.reset();
    state.ride_type = RideType::none;
}

void set_down(Game& game) {
    restore_runner(game);
    // A hit or a box just before the leap has left the hidden runner seated.
    game.state.action = Action::jump;
    character::play(game, Pose::jump);
    start_invincibility(game, BlinkMode::blink, 1000ms);
    set_speed(game, game.target_speed);
}

void change_back(Game& game) {
    game.tweens.cancel(hawk_of(game));
    game.tweens.to(hawk_of(game), {.alpha = 0, .time = 100ms});
    puff_smoke(game);
    play_sound(game, game.snd.change);
    restart(game, next_step, fade_time, [&game] { set_down(game); });
}

// Faster and faster, as a warning.
void blink_hawk(Game& game, int steps) {
    // Six steps of 180, 150, 120, 90, 60 and 30 ms make 630 ms of warning. Even steps fade the
    // hawk out and odd ones bring it back, so it is visible when the count reaches 0 and
    // change_back fades it for good.
    if (steps == 0) return change_back(game);
    const Millis time = steps * 30ms;
    game.tweens.to(hawk_of(game), {.alpha = steps % 2, .time = time});
    restart(game, next_step, time, [&game, steps] { blink_hawk(game, steps - 1); });
}

void take_wing(Game& game) {
    // The leap may have met a wire or a ride.
    leave_wire(game);
    stop_ride(game);

    State& state = game.state;
    state.fly = state.ride = state.super_ride = true;
    state.ride_name = Ride::hawk;
    state.ride_type = RideType::fly;
    set_speed(game, hawk_speed_step);
    play_sound(game, game.snd.speed_up);

    game.runner.run.body().set_gravity_scale(0);
    game.tweens.to(hawk_of(game).set_y(game.runner.run.y()), {.alpha = 1, .time = fade_time});
    restart(game, next_step, fade_time + trained_time(game, flight_time),
            [&game] { blink_hawk(game, blinks); });
}

void vanish_in_smoke(Game& game) {
    puff_smoke(game);
    restart(game, next_step, leap_time - fade_time, [&game] { take_wing(game); });
}

}  // namespace

void turn_into_hawk(Game& game) {
    stop_ride(game);
    end_invincibility(game);
    character::endFly(game);
    play_sound(game, game.snd.change);
    restart(game, "hawk_cry", 1000ms, [&game] { play_sound(game, game.snd.hawk); });

    game.runner.run.body().set_velocity(0, -leap_speed);
    // The fade begins at 100 ms and ends at 300 ms, the moment take_wing runs; the smoke comes up
    // at 200 ms to cover the change.
    game.tweens.to(game.runner.run, {.alpha = 0, .delay = leap_time - fade_time, .time = fade_time});
    restart(game, next_step, fade_time, [&game] { vanish_in_smoke(game); });
}

void animate_hawk(Game& game) {
    // On every frame, because a relay may put a new runner in the hawk's place.
    game.runner.run.hide();
    const engine::Sprite hawk = hawk_of(game);
    const std::string_view wings = game.state.fly_up ? "tran01_2" : "tran01_1";
    // Starts a sequence when the wings change or the last one has run out, not on every frame.
    if (hawk.sequence() != wings || !hawk.playing()) hawk.play(wings);
}

void tran_hawk_return(Game& game) {
    if (is_hawk_out(game)) change_back(game);
}

void dismiss_hawk(Game& game) {
    if (!is_hawk_out(game)) return;
    game.ti.managed[next_step].cancel();
    game.tweens.cancel(hawk_of(game));
    hawk_of(game).set_alpha(0);
    restore_runner(game);
}

}  // namespace zephra
