/*
 * Turns touches on one large area into the runner's moves. A press that is let through makes a
 * flying ride climb, starts the character's flight once the jumps are used up, jumps, or lets go
 * of a wire; the end of the touch stops climbing and flight. `jump_count` against `jumpCountMax`
 * decides between jump and flight, and the wire flags in the state decide the release. Presses
 * count only in a started, unpaused run, or in the tutorial when it is ready for one.
 */
#include "game/run/jump.hpp"

#include <algorithm>

#include "app/audio.hpp"
#include "game/rules/character.hpp"
#include "game/run/pause.hpp"
#include "game/scene/effects.hpp"

namespace zephra {

struct JumpInput {
    Millis blocked_until{};  // a finger that bounces makes one jump
};

namespace {

constexpr auto debounce = 20ms;
constexpr double tutorial_jump_speed = 800;

void unroll(Game& game) {
    if (character::checkActive(game, Character::zephra_b)) return;
    game.runner.run.set_time_scale(1);
    if (game.state.action == Action::jump && !game.state.ride) character::play(game, Pose::fly);
}

void roll(Game& game) {
    character::play(game, Pose::roll);
    // Timers of an earlier roll would otherwise slow or end this one too soon.
    game.ti.roll.cancel();
    game.ti.roll_2.cancel();
    game.ti.roll = game.timers.after(200ms, [&game] { game.runner.run.set_time_scale(0.5); });
    game.ti.roll_2 = game.timers.after(400ms, [&game] { unroll(game); });
    if (character::now(game, Character::zephra_b)) character::canActivate(game, true);
}

void jump(Game& game) {
    const int number = ++game.jump_count;
    game.state.action = Action::jump;
    play_sound(game, game.snd.jump);
    if (number == 1) {
        character::play(game, Pose::jump);
    } else if (number == game.gameVars.jumpCountMax) {
        roll(game);
    }
    // `number` starts at 1, the table at 0: the second jump reads entry 1. `jumpCountMax` must not
    // exceed the table's length.
    const double speed = game.gameVars.tutorial ? tutorial_jump_speed : balance.jumpHeight[number - 1];
    game.runner.run.body().set_velocity(0, -speed);
}

// The later in the wire's upswing, the harder.
double wire_throw_speed(const Game& game) {
    constexpr double gain_per_ms = 6;
    constexpr double hardest = 1300;
    const Millis upswing = game.gameVars.tPrevious - (game.state.time_line + game.state.jump_line_up_delay);
    // 100 ms into the upswing gives 600; from about 217 ms on the limit of 1300 holds, and before
    // the upswing it is 0.
    return std::clamp(upswing.count() * gain_per_ms, 0.0, hardest);
}

void release_wire(Game& game) {
    State& state = game.state;
    state.jump_line = state.jump_block = state.jump_line_up = state.super_line = false;
    state.action = Action::jump;
    stop_jump(game);

    game.runner.run.body().set_velocity(0, -wire_throw_speed(game)).set_gravity_scale(1);
    character::play(game, Pose::roll_reverse);
    // The throw counts as the first jump, so with a maximum of 2 one more is left.
    game.jump_count = 1;
    game.ti.line_5 = game.timers.after(1000ms, [&game] {
        if (game.state.action == Action::jump) character::play(game, Pose::jump);
    });
}

void handle_jump(Game& game) {
    const Millis now = game.engine.clock.now();
    // After a press at 1000 ms, one at 1015 is dropped and one at 1020 counts; dropped presses do
    // not extend the wait.
    if (now < game.jump_input->blocked_until) {
        game.device.print("jump cancel");
        return;
    }
    game.jump_input->blocked_until = now + debounce;

    State& state = game.state;
    game.gameVars.jump = state.zephra = true;
    if (state.ride && state.ride_type == RideType::fly) {
        state.fly_up = true;
        return;
    }

    const int limit = game.gameVars.jumpCountMax;
    // Tested before the jump below raises the count; afterwards the last jump itself would also
    // start the flight.
    if (game.jump_count == limit && state.action != Action::line) character::startFly(game);
    if (game.jump_count < limit && !state.jump_block) {
        jump(game);
    } else if (state.jump_line && state.jump_line_up) {
        release_wire(game);
    }
}

void press(Game& game) {
    const State& state = game.state;
    if (!game.gameVars.tutorial) {
        if (state.start && !state.pause && !state.ready) handle_jump(game);
    } else if (game.gameVars.jump_ready) {
        game.gameVars.jump_ready = false;
        handle_jump(game);
        resume(game);
    }
}

// Also during a pause, or the ride would go on climbing with no finger down.
void lift(Game& game) {
    game.state.fly_up = false;
    character::endFly(game);
}

}  // namespace

void create_jump_surface(Game& game) {
    // It lies in the world, so it must reach as high as the camera can go.
    constexpr double top = -1000;
    game.gameVars.rectTouch = game.group_main.add_area(engine::Rect::from_edges(0, top, game.W, H));
}

void listen_for_jumps(Game& game, bool on) {
    // Once the handler is gone, the lift of a finger still down would no longer clear this.
    game.state.fly_up = false;
    if (!on) {
        game.gameVars.rectTouch.on_touch({});
        return;
    }
    game.gameVars.rectTouch.on_touch([&game](const engine::Touch& touch) {
        if (touch.began()) press(game);
        if (touch.over()) lift(game);
        return true;
    });
}

}  // namespace zephra
