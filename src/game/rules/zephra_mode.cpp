/*
 * Starts and ends the cloud ride and closes the high flight. end_zephra_mode is the common way
 * out: it logs the flight, resets its state and sends the cloud away, and a bounce off the cloud
 * runs it before launching the runner.
 */
#include "game/rules/zephra_mode.hpp"

#include <utility>

#include "game/rules/character.hpp"
#include "game/rules/poses.hpp"
#include "game/rules/rides.hpp"

namespace zephra {

namespace {

constexpr int unlogged_ticks = 40;
constexpr double ticks_per_second = 10;
constexpr double bounce_speed = 500;

void log_flight(Game& game) {
    auto& flights = game.gameVars.logTable.zephra;
    // A count of 65 logs 25 ticks as 2.5 seconds; 40 or less logs nothing.
    const int ticks = game.state.zephra_time - unlogged_ticks;
    if (flights && ticks > 0) flights->push_back({game.state.current_stage, ticks / ticks_per_second});
}

}  // namespace

void start_ride_zephra(Game& game) {
    stop_ride(game);
    game.state.ride_zephra = true;
    raise_ride(game, Ride::cloud, {game.runner.run.x() + 80, H + 100}, H - 20);
}

void bounce_off_zephra_cloud(Game& game) {
    end_zephra_mode(game);
    game.jump_count = 0;
    game.state.action = Action::roll;
    somersault(game);
    game.runner.run.body().set_velocity(0, -bounce_speed);
}

void stop_ride_zephra(Game& game) {
    // The flag is cleared as it is read, so a second call leaves the shared sprite alone.
    if (std::exchange(game.state.ride_zephra, false)) send_ride_away(game, Ride::cloud);
}

void end_zephra_mode(Game& game) {
    State& state = game.state;
    // Must come before zephra_time is zeroed.
    log_flight(game);
    state.zephra = state.stop_timer_zephra = false;
    state.zephra_time = 0;
    // In the sky the cloud is the bonus ride, which must go on carrying the runner.
    if (!state.sky) stop_ride_zephra(game);
    character::zephraEnd(game);
    game.tweens.to(game.elements.gage_stop, {.alpha = 0, .time = 200ms});
}

}  // namespace zephra
