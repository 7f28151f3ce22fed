/*
 * Plays the decoy, the helping hands and the rocket start as short chains of timed steps. Each
 * step is queued through step_after into one list, so that a pause, a resume or an early end
 * reaches them all. The log and the hands are single shared nodes, parked hidden above the screen
 * between uses. endEffects must put back whatever a cancelled step would have restored.
 */
#include "game/rules/item_effects.hpp"

#include <utility>

#include "app/audio.hpp"
#include "game/rules/rides.hpp"
#include "game/scene/effects.hpp"

namespace zephra {

// The pending steps, and whether a decoy still has to be cleared away.
struct ItemEffects {
    std::vector<engine::Timer> steps;
    // True from the call of effectBunsin, 50 ms before the log appears, until put_decoy_away.
    bool decoy_out = false;
};

namespace item {
namespace {

constexpr double parking_y = -720;
constexpr auto behind_the_smoke = 50ms;
constexpr auto decoy_time = 500ms;
constexpr auto lift_time = 400ms;
constexpr auto headstart_delay = 500ms;

void step_after(Game& game, Millis delay, void (*step)(Game&)) {
    auto& steps = game.item_effects->steps;
    // Timers that have run out are dropped here, so the list does not grow over a long run.
    std::erase_if(steps, [](engine::Timer timer) { return !timer; });
    steps.push_back(game.timers.after(delay, [&game, step] { step(game); }));
}

void run_on(Game& game) {
    if (game.state.action == Action::line) return;
    game.runner.run.play(game.state.ride ? "ride" : "run");
}

void drop_decoy(Game& game) {
    const engine::Sprite runner = game.runner.run;
    const engine::Node log = game.elements.bunsin_tree;
    log.move_to(runner.position()).show().to_front();
    log.body().set_gravity_scale(1).set_velocity(0, -200).set_active(true);

    // Hidden outright, since the blinking that follows a rescue plays with its alpha.
    runner.play("roll").hide();
    // As a sensor the hidden runner is not stopped by what it meets.
    runner.body().set_velocity(0, -700).set_sensor(true);
}

// Gives back all that the decoy took: the jump, the solid body and the sight of the runner. A
// hawk's runner stays hidden, since the hawk is drawn in its place.
void put_decoy_away(Game& game) {
    game.item_effects->decoy_out = false;
    game.elements.bunsin_tree.hide().set_y(parking_y).body().set_active(false);
    game.state.jump_block = false;
    game.runner.run.set_visible(game.state.ride_name != Ride::hawk).body().set_sensor(false);
}

void reappear(Game& game) {
    put_decoy_away(game);
    game.tweens.to(game.runner.run.play("roll").set_alpha(0), {.alpha = 1, .time = 200ms});
    // The runner rolls from 500 ms and runs on at 900 ms, counted from the rescue.
    step_after(game, 400ms, run_on);
}

void raise_hands(Game& game) {
    const engine::Node hands = game.elements.buddha_hands;
    hands.move_to(game.runner.run.position() + engine::Vec2{30, 30}).show();
    // Solid while they rise, unlike when parked.
    hands.body().set_velocity(0, -400).set_sensor(false);
    game.runner.run.play("ride");
}

void park_hands(Game& game) {
    game.elements.buddha_hands.hide().set_y(parking_y).body().set_velocity(0, 0).set_sensor(true);
}

// Hands that are on their way up again belong to a second rescue.
void park_sunken_hands(Game& game) {
    if (game.elements.buddha_hands.body().velocity().y > 0) park_hands(game);
}

void lower_hands(Game& game) {
    run_on(game);
    game.elements.buddha_hands.body().set_velocity(0, 600);
    // If the first rescue comes at 0 ms, this check falls at 900. A second at 600 has raised the
    // hands again at 650, with an upward speed, so they are left alone.
    step_after(game, 500ms, park_sunken_hands);
}

void start_headstart(Game& game) {
    board_rocket(game, balance.rocketRideTime);
    // Set here and not in board_rocket, which the lobby's preview calls too.
    game.state.headstart = true;
}

}  // namespace

// Smoke at once, the log at 50 ms, the runner back at 500 ms. Jumps are blocked throughout, until
// put_decoy_away.
void effectBunsin(Game& game) {
    puff_smoke(game, decoy_time);
    play_sound(game, game.snd.change);
    game.elements.pet.body().set_sensor(true);
    game.state.jump_block = true;
    game.item_effects->decoy_out = true;
    step_after(game, behind_the_smoke, drop_decoy);
    step_after(game, decoy_time, reappear);
}

void effectHandup(Game& game) {
    puff_smoke(game, lift_time);
    step_after(game, behind_the_smoke, raise_hands);
    step_after(game, lift_time, lower_hands);
}

void board_rocket(Game& game, Millis ride_time) {
    game.runner.run.body().set_velocity(0, -1000);
    load_ride(game, Ride::rocket, ride_time);
}

void schedule_headstart(Game& game) {
    step_after(game, headstart_delay, start_headstart);
}

void pauseEffects(Game& game) {
    for (const engine::Timer step : game.item_effects->steps) step.pause();
}

void resumeEffects(Game& game) {
    for (const engine::Timer step : game.item_effects->steps) step.resume();
}

void endEffects(Game& game) {
    for (const engine::Timer step : std::exchange(game.item_effects->steps, {})) step.cancel();
    park_hands(game);
    // Asked first, because put_decoy_away lifts the jump block, which a fall may have set for its
    // own reasons. Without this call a cancelled reappear would leave the runner hidden, a sensor
    // and unable to jump.
    if (game.item_effects->decoy_out) put_decoy_away(game);
}

}  // namespace item
}  // namespace zephra
