// Platforms: rising through them from below, and landing on them.
#include <algorithm>
#include <utility>

#include "game/rules/character.hpp"
#include "game/rules/contact_rules.hpp"
#include "game/rules/ground_rides.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/rules/zephra_mode.hpp"
#include "game/run/speed.hpp"
#include "game/scene/pools.hpp"

namespace zephra {

namespace {

// Downward speeds, in units a second.
constexpr double runner_rising = -200;
constexpr double hard_landing = 1000;
constexpr double hard_landing_in_dash = 800;
// The most that a bobbing or shaking platform rises in a step.
constexpr double platform_rise_within_a_step = 3;

constexpr int landing_speed_step = 8;

struct Bob {
    double depth;
    Millis down;
    Millis up;
    double alpha;
};
constexpr Bob cloud_bob{10, 100ms, 200ms, 0.7};
constexpr Bob span_bob{6, 300ms, 600ms, 1};

bool is_carried(const State& state) {
    return state.fly || state.jump_line;
}

// As the platforms' own rule has it, a flying ride lets the runner through every platform, also before it
// is boarded.
bool passes_through_platforms(const State& state) {
    return is_carried(state) || state.ride_type == RideType::fly;
}

// Landing on these keeps both the speed and the high flight.
bool is_stepping_stone(const RunObject& platform) {
    return platform.name2 == ObjectType::cloud || platform.name2 == ObjectType::platform_bridge_1;
}

void bob(Game& game, RunObject& platform, const Bob& how) {
    if (std::exchange(platform.is_move, true)) return;
    const double y = platform.node.y();
    game.tweens.to(platform.node,
                   {.y = y + how.depth, .alpha = how.alpha, .time = how.down, .ease = Ease::in_quad});
    game.tweens.to(platform.node,
                   {.y = y, .delay = how.down, .time = how.up, .ease = Ease::out_quad, .then = [&platform] {
                        platform.is_move = false;
                    }});
}

bool shows_blow(const Game& game) {
    const std::string_view set = game.runner.run.sequence();
    return set == set_name(Pose::attack) || set == set_name(Pose::bit_it) || set == set_name(Pose::damage);
}

void regain_footing(Game& game, RunObject& platform, double fall_speed) {
    State& state = game.state;
    if (fall_speed >= runner_rising) {
        if (state.action != Action::run && !state.ride && !shows_blow(game)) {
            character::play(game, Pose::run);
            state.action = Action::run;
        }
        game.jump_count = 0;
    } else if (game.jump_count != game.gameVars.jumpCountMax) {
        game.jump_count = 0;
    }
    state.ride = false;

    if (platform.name2 == ObjectType::cloud) bob(game, platform, cloud_bob);
    if (platform.name2 == ObjectType::platform_bridge_2) bob(game, platform, span_bob);
}

void roll_out_hard_landing(Game& game, const RunObject& platform, double fall_speed) {
    const bool dashing = game.state.dash && platform.name2 != ObjectType::cloud;
    if (fall_speed <= (dashing ? hard_landing_in_dash : hard_landing)) return;
    character::play(game, Pose::roll);
    restart(game, "landing_roll", Millis{fall_speed / 2.5}, [&game] {
        if (character::nowAni(game) == Pose::roll) character::play(game, Pose::run);
    });
}

bool keeps_pace(Game& game) {
    const State& state = game.state;
    return state.slow || state.ride_type == RideType::fly || state.game_over_screen ||
           character::checkActive(game, Character::zi_ruza);
}

void slow_down(Game& game) {
    // The tutorial plays on the lobby's ground, but at the pace of a run.
    const bool strolls = game.state.ready && !game.gameVars.tutorial;
    const auto settle = [&game, strolls] { settle_speed(game, strolls ? 1 : balance.speedNormal); };
    if (game.state.speed_decrease_block || game.ti.speed_decrease) return;
    if (game.speed_step > landing_speed_step) {
        set_speed(game, landing_speed_step);
        restart(game, game.ti.speed_decrease, character::landingTime, settle);
    } else if (game.applied_speed > balance.speedNormal && !keeps_pace(game)) {
        restart(game, game.ti.speed_decrease_2, 0ms, settle);
    }
}

// The runner's box reaches 15 further to the left than its feet, so rising past the end of a platform can
// open it where no foot comes down on it after. Drifting under the runner, as the lobby's floor does, it
// would let it through; so it closes as soon as the runner comes down on it. The feet against the top of its
// body tell that, and not the bottom edge of its picture, which a head rising into a tall piece soon passes.
// When the contact begins, the feet may have sunk in by as much as the runner and the platform moved in a
// step.
bool comes_down_on(const Game& game, const RunObject& platform) {
    const engine::Sprite runner = game.runner.run;
    const double fall_speed = runner.body().velocity().y;
    if (fall_speed < -level_within_a_step) return false;
    const double sunk = runner.y() + game.runner.v_height_bottom - platform.body().bounds().top();
    return sunk <= std::max(fall_speed, 0.0) / engine::frames_per_second + platform_rise_within_a_step;
}

void close_under_the_runner(Game& game, RunObject& platform) {
    if (!passes_through_platforms(game.state) && comes_down_on(game, platform))
        platform.body().set_sensor(false);
}

}  // namespace

void head_meets_platform(Game&, RunObject& platform) {
    platform.body().set_sensor(true);
}

void foot_meets_platform(Game& game, RunObject& platform) {
    if (!is_carried(game.state)) game.timers.after(100ms, [&platform] { platform.body().set_sensor(false); });
}

void land(Game& game, RunObject& platform) {
    // A rider's feet brush the ground as its mount rises or leaps, which must not throw it off.
    if (is_astride(game)) return;
    State& state = game.state;
    close_under_the_runner(game, platform);
    const double fall_speed = game.runner.run.body().velocity().y;
    if (!is_carried(state)) regain_footing(game, platform, fall_speed);
    if ((state.game_over && !state.game_over_screen) || state.fly || state.action == Action::line) return;

    roll_out_hard_landing(game, platform, fall_speed);
    state.jump_line = false;
    if (is_stepping_stone(platform)) return;
    end_zephra_mode(game);
    slow_down(game);
}

}  // namespace zephra
