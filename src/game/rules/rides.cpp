/*
 * Takes a ride from its arrival to its departure. load_ride clears away what carried the runner
 * before and raises the mount, board_ride seats the runner on contact, steer_rides moves the mount
 * each frame, and stop_ride sends it off and resets the state. The ride time runs from the moment
 * the mount has risen, not from boarding. state.ride_name is set from loading on, while state.ride
 * becomes true only when the runner is aboard.
 */
#include "game/rules/rides.hpp"

#include <utility>

#include "app/audio.hpp"
#include "game/rules/character.hpp"
#include "game/rules/ground_rides.hpp"
#include "game/rules/hawk.hpp"
#include "game/rules/poses.hpp"
#include "game/rules/power_ups.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/rules/wires.hpp"
#include "game/rules/zephra_mode.hpp"
#include "game/run/character_swap.hpp"
#include "game/run/speed.hpp"
#include "game/scene/effects.hpp"

namespace zephra {

namespace {

struct RideTraits {
    RideType type;
    int speed_step = 0;
    double start_x = 0;  // from the runner's home
    double start_y = 0;

    // Of a flying ride.
    double seat = 0;  // how far the runner's y lies above its own
    double ceiling = -310;
};

// Rows are looked up by Ride, so their order must follow that enum.
constexpr ById<Ride, RideTraits> traits{{{
    {.type = RideType::fly, .speed_step = 8, .start_x = 80, .start_y = H - 180, .seat = 50, .ceiling = -300},
    {.type = RideType::fly, .speed_step = 24, .start_x = 70, .start_y = H - 180, .seat = 55},
    {.type = RideType::ground, .speed_step = 8, .start_x = -5, .start_y = H - 80},
    {.type = RideType::ground, .speed_step = 6, .start_x = 10, .start_y = H - 80},
    {.type = RideType::fly},
}}};

constexpr auto ride_time = 2600ms;
constexpr auto time_per_training_level = 400ms;
constexpr double parking_x = -150;

// Flying rides, in units a frame.
constexpr double climb = 6;
constexpr double sink = 4;
constexpr double lowest_flight = 260;

// The somersault comes first because stop_ride clears the flag tested here. A ride that was never
// boarded leaves without a roll.
void dismount(Game& game) {
    if (game.state.ride) somersault(game);
    stop_ride(game);
}

// Runs when the mount has finished rising. The tuttle's shield gets the same time as the ride, so
// both run out together.
void start_ride_time(Game& game, Ride ride, Millis time) {
    if (traits[ride].type == RideType::ground) raise_dust(game, time);
    if (ride == Ride::tuttle) run_protect(game, time);
    restart(game, game.ti.ride_timer, time, [&game] { dismount(game); });
}

void steer_flying_ride(Game& game, Ride ride) {
    const engine::Sprite sprite = game.elements.rides[ride];
    // Smaller y is higher. The limit is tested before the move, so a ride at -298 with a ceiling
    // of -300 still climbs to -304 and stops there.
    if (game.state.fly_up) {
        if (sprite.y() > traits[ride].ceiling) sprite.move_by(0, -climb);
    } else if (sprite.y() < lowest_flight) {
        sprite.move_by(0, sink);
    }
    // A ride at y 200 with a seat of 50 puts the runner at 150. Zeroing the velocity keeps gravity
    // from building up a fall during the flight.
    game.runner.run.set_y(sprite.y() - traits[ride].seat).body().set_velocity(0, 0);
    if (ride == Ride::hawk) animate_hawk(game);
}

}  // namespace

// Level 1 adds nothing, and level 3 turns 2600 ms into 2600 + 2 * 400 = 3400 ms.
Millis trained_time(const Game& game, Millis base) {
    return base + (game.skillLevels[Skill::training] - 1) * time_per_training_level;
}

void raise_ride(Game& game, Ride ride, engine::Vec2 from, double to_y, engine::Callback then) {
    const engine::Sprite sprite = game.elements.rides[ride];
    game.tweens.cancel(sprite);  // it may still be on its way out
    sprite.play().move_to(from).body().set_sensor(true).set_velocity(0, 0).set_active(true);
    game.tweens.to(sprite, {.y = to_y, .time = 200ms, .then = std::move(then)});
}

// The body is switched off at once, so a ride on its way out can no longer be touched. A zero time
// parks the sprite without a tween.
void send_ride_away(Game& game, Ride ride, Millis time) {
    const engine::Sprite sprite = game.elements.rides[ride];
    game.tweens.cancel(sprite);
    sprite.body().set_active(false);
    if (time == 0ms) {
        sprite.pause().set_x(parking_x);
    } else {
        game.tweens.to(sprite, {.x = parking_x, .time = time, .then = [sprite] { sprite.pause(); }});
    }
}

void load_ride(Game& game, Ride ride, std::optional<Millis> time) {
    dismiss_hawk(game);
    stop_ride(game);
    end_zephra_mode(game);
    stop_jump(game);

    // The new ride is recorded only after stop_ride, which would reset the name and type again.
    const RideTraits& kind = traits[ride];
    game.state.view_ride = true;
    game.state.ride_name = ride;
    game.state.ride_type = kind.type;
    if (kind.type == RideType::ground) attach_dust(game, ride);
    if (ride == Ride::rocket && game.dataTable.sound) {
        game.audio.play(game.tracks.snd_rocket, {.channel = rocket_channel, .loop = true});
    }
    const Millis duration = time.value_or(trained_time(game, ride_time));
    raise_ride(game, ride, {runner_home_x(game) + kind.start_x, H + 150}, kind.start_y,
               [&game, ride, duration] { start_ride_time(game, ride, duration); });
}

// Does nothing without a ride. The name is still needed to send the sprite away, so it is reset
// after that. The runner is left in the jump action until a landing or another rule changes it.
void stop_ride(Game& game, bool immediately) {
    State& state = game.state;
    if (!state.ride_name || state.ride_name == Ride::hawk) return;
    game.ti.ride_timer.cancel();
    if (state.ride_name == Ride::rocket) {
        state.headstart = false;
        game.audio.stop(rocket_channel);
    }
    clear_dust(game);
    send_ride_away(game, *state.ride_name, immediately ? 0ms : 300ms);

    state.view_ride = state.ride = state.fly = state.super_ride = state.super_pet = false;
    state.ride_name.reset();
    state.ride_type = RideType::none;
    state.action = Action::jump;
}

void board_ride(Game& game, Ride ride) {
    State& state = game.state;
    if (state.fly) return;
    // In the sky the cloud that came for a high flight carries the runner like the bonus's own.
    if (ride == Ride::cloud && state.ride_zephra && !state.sky) return bounce_off_zephra_cloud(game);
    // Contact with a mount other than the loaded one is ignored.
    if (ride != state.ride_name) return;

    leave_wire(game);
    game.elements.rides[ride].body().set_sensor(false);
    state.ride = true;
    state.fly = state.ride_type == RideType::fly;
    state.super_ride = ride == Ride::rocket;
    state.action = Action::ride;
    // A flying rider counts as having used one jump, and a ground rider starts with none used.
    game.jump_count = state.fly ? 1 : 0;
    set_speed(game, traits[ride].speed_step);
    character::play(game, Pose::ride);
}

void steer_rides(Game& game) {
    const State& state = game.state;
    if (!state.ride_name) return;
    // A ground ride is steered from loading on, before anyone boards it. A flying one waits for
    // its rider and for the ready state to end.
    if (state.ride_type == RideType::ground) {
        steer_ground_ride(game, *state.ride_name);
    } else if (state.ride && !state.ready) {
        steer_flying_ride(game, *state.ride_name);
    }
}

}  // namespace zephra
