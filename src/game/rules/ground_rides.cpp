#include "game/rules/ground_rides.hpp"

#include <algorithm>
#include <cmath>

#include "game/scene/pool_table.hpp"

namespace zephra {

namespace {

// All but `follow_x` are measured from the mount's position.
struct Mount {
    double follow_x;  // from the runner
    double back;
    double paws;
    engine::Vec2 dust;
};

constexpr Mount dog{-10, -5, 30, {-30, -35}};
constexpr Mount turtle{-5, -20, 30, {-35, -15}};

// The rear edge of the post that stands at each mount's front, higher than its back.
constexpr double post_rear = -50;

constexpr double hop_y = 300;
constexpr double hop_speed = 800;
constexpr double rising_speed = 50;
constexpr double gravity = 2100;

// Bodies that are this close to resting on each other are left to the physics.
constexpr double slack = 15;

const Mount& mount_of(Ride ride) {
    return ride == Ride::dog ? dog : turtle;
}

double top_of(const RunObject& platform) {
    const PoolSpec& spec = *std::ranges::find(pool_table(), platform.name2, &PoolSpec::type);
    return platform.node.y() - spec.size.y / 2 + spec.shape.rect.top();
}

// The rider leaps along, or its weight would halve the leap.
void leap_up(Game& game, engine::Node mount, double height) {
    const double speed = std::sqrt(2 * gravity * (height + slack));
    mount.body().set_velocity(0, -speed);
    if (is_astride(game)) game.runner.run.body().set_velocity(0, -speed);
}

// A rider whose hit box reaches far forward, as dure's does, would sit on the post instead of the back: the
// mount then runs a little further ahead.
double follow_x(const Game& game, Ride ride) {
    const RunnerLayout& rider = game.runner;
    return std::min(mount_of(ride).follow_x, rider.offset - rider.v_width - post_rear);
}

}  // namespace

void steer_ground_ride(Game& game, Ride ride) {
    const engine::Sprite mount = game.elements.rides[ride];
    mount.set_x(game.runner.run.x() + follow_x(game, ride));
    if (mount.y() >= hop_y) mount.body().set_velocity(0, -hop_speed);
}

void ride_meets_platform(Game& game, RunObject& platform, engine::Node mount) {
    const double depth = mount.y() + mount_of(mount.name2<Ride>()).paws - top_of(platform);
    const bool rising = mount.body().velocity().y < -rising_speed;
    // Met from the side, a solid platform would sweep the mount under itself and the rider off.
    const bool from_side = depth > slack && is_astride(game);
    platform.body().set_sensor(rising || from_side);
    if (from_side) {
        leap_up(game, mount, depth);
    } else if (rising && game.runner.run.y() > 220) {
        game.runner.run.body().set_velocity(0, -10);
    }
}

bool is_astride(const Game& game) {
    const State& state = game.state;
    if (!state.ride || state.ride_type != RideType::ground) return false;
    const double back = game.elements.rides[*state.ride_name].y() + mount_of(*state.ride_name).back;
    const double y = game.runner.run.y();
    return y < back && y + game.runner.v_height_bottom > back - slack;
}

void attach_dust(Game& game, Ride ride) {
    const engine::Sprite dust = game.elements.ride_eff;
    game.elements.rides[ride].insert(dust);
    dust.play().move_to(mount_of(ride).dust);
}

void raise_dust(Game& game, Millis time) {
    game.tweens.to(game.elements.ride_eff, {.alpha = 1, .time = time});
}

void clear_dust(Game& game) {
    game.tweens.cancel(game.elements.ride_eff);
    game.tweens.to(game.elements.ride_eff.pause().set_frame(1), {.alpha = 0, .time = 100ms});
}

}  // namespace zephra
