// The three balls: tang1 throws the runner up, tang2 throws it higher and at top speed, tang3 into the sky.
#include "app/audio.hpp"
#include "game/rules/character.hpp"
#include "game/rules/contact_rules.hpp"
#include "game/rules/sky_bonus.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/rules/wires.hpp"
#include "game/run/speed.hpp"
#include "ui/effects.hpp"

namespace zephra {

namespace {

constexpr double jump_ball_speed = 800;
constexpr double speed_ball_speed = 1000;

// A ball that a pet has dropped stands still until it is used.
void join_world(Game& game, RunObject& ball) {
    ball.is_single = false;
    ball.speed = game.applied_speed;
    ball.body().set_velocity(ball.speed * 100, 0);
}

void dip(Game& game, engine::Node ball) {
    game.tweens.to(ball, {.y = ball.y() + 20, .time = 50ms, .ease = Ease::in_quad});
    game.tweens.to(ball, {.y = ball.y(), .delay = 50ms, .time = 50ms, .ease = Ease::out_quad});
}

void throw_up(Game& game, const Effect& sound, double speed) {
    play_sound(game, sound);
    character::play(game, Pose::roll);
    effectImpact2(game, game.runner.run);
    game.runner.run.body().set_velocity(0, -speed);
    game.state.action = Action::jump;
    game.jump_count = 1;
    restart(game, game.ti.jump, 1000ms, [&game] {
        if (game.state.action == Action::jump) character::play(game, Pose::jump, true);
    });
}

}  // namespace

void bounce_off(Game& game, RunObject& ball) {
    if (game.state.fly || game.state.game_over) return;
    leave_wire(game);
    game.runner.run.body().set_velocity(0, 0);
    join_world(game, ball);
    dip(game, ball.node);

    if (ball.name2 == ObjectType::tang3) {
        if (is_playing(game) && !game.state.ending && !game.state.sky) begin_sky_bonus(game);
    } else if (ball.name2 == ObjectType::tang2) {
        throw_up(game, game.snd.speed_up, speed_ball_speed);
        set_speed(game, 12);
    } else {
        throw_up(game, game.snd.bump, jump_ball_speed);
    }
}

}  // namespace zephra
