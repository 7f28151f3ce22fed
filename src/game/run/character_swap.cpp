#include "game/run/character_swap.hpp"

#include "app/audio.hpp"
#include "app/storage/settings_file.hpp"
#include "game/rules/character.hpp"
#include "game/rules/companion.hpp"
#include "game/rules/item.hpp"
#include "game/rules/layout.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/rules/rides.hpp"
#include "ui/effects.hpp"

namespace zephra {

struct Swapping {
    engine::Timer preview;  // the next step of a shop preview
    engine::Tween running;  // the old runner leaving, then the new one coming
};

namespace {

constexpr auto run_time = 200ms;

double off_right(const Game& game) {
    return game.W + 100;
}

void replace_runner(Game& game, engine::Vec2 position) {
    game.runner.run.remove();
    character::changeLayout(game, game.view_character);
    character::play(game, Pose::run);

    const RunnerLayout& runner = game.runner;
    runner.run.move_to(position).set_tag(BodyKind::divud);
    const auto box = engine::Outline::box(runner.offset - runner.v_width, -runner.v_height_top, runner.offset,
                                          runner.v_height_bottom);
    game.physics.add_body(runner.run, {.shape = box,
                                       .density = 1,
                                       .friction = 0,
                                       .bounce = 0,
                                       .filter = runner_filter,
                                       .about = engine::About::reference});
}

void run_in(Game& game) {
    replace_runner(game, {off_right(game), standing_y});
    game.swapping->running = game.tweens.to(game.runner.run, {.x = runner_home_x(game), .time = run_time});
    if (is_walking(game.state.selected_pet)) reset_pet(game);
}

void run_off(Game& game) {
    const double exit_x = game.state.reverse ? -100 : off_right(game);
    game.swapping->running =
        game.tweens.to(game.runner.run, {.x = exit_x, .time = run_time, .then = [&game] { run_in(game); }});
}

void swap_in_the_air(Game& game, double y, bool chained) {
    constexpr double below_the_floor = 300;
    const bool leaps = chained || game.runner.run.y() > below_the_floor;
    replace_runner(game, {runner_home_x(game), y});
    if (leaps) game.runner.run.body().set_velocity(0, -1000);
    if (chained) effectImpact(game, game.runner.run);
}

void take_over(Game& game, bool chained) {
    swap_in_the_air(game, game.runner.run.y(), chained);
    game.runner.run.set_time_scale(1);
    if (is_walking(game.state.selected_pet)) game.elements.pet.to_front();
    // The hawk stands in for whoever runs, until its flight ends.
    if (game.state.ride_name == Ride::hawk) game.runner.run.hide().body().set_gravity_scale(0);
}

void prepare_swap(Game& game, Character id) {
    cancel_swap_timers(game);
    // The new runner has not boarded the old one's ride, and a flying ride would hold every platform open
    // under it: in the lobby, where the shop's rocket may still be out, it would fall through the floor.
    stop_ride(game, true);
    game.elements.ride_eff.to_front();
    game.gameVars.jumpCountMax = id == Character::dure || id == Character::dure_v ? 3 : 2;
    if (game.view_character == id) game.runner.run.move_to(runner_home_x(game), standing_y);
    game.view_character = id;
}

// The runner drops through the floor, and the preview goes on after the delay.
void drop_out(Game& game, Millis delay, engine::Callback then) {
    prepare_swap(game, game.character);
    game.runner.run.body().set_sensor(true);
    game.swapping->preview = game.timers.after(delay, std::move(then));
}

Character partner_in_demo(const Game& game) {
    return game.character == Character::dure ? Character::zephra : Character::dure;
}

void demo_partner(Game& game) {
    reset_character(game, partner_in_demo(game), Swap::jump, true);
    game.swapping->preview =
        game.timers.after(800ms, [&game] { reset_character(game, game.character, Swap::run, true); });
}

}  // namespace

void reset_character(Game& game, Character id, Swap mode, bool chained) {
    read_runner_sheet(game, id);
    if (!chained) updateMarker(game, id, !game.state.play);
    // In the lobby the decoy and the helping hands are a shop preview's, which ends with the old runner: the
    // hands would come down on the new one's head and press it through the floor.
    if (!chained && game.state.ready) item::endEffects(game);
    prepare_swap(game, id);
    switch (mode) {
        case Swap::in_place: replace_runner(game, {runner_home_x(game), standing_y}); break;
        case Swap::init: replace_runner(game, {off_right(game), standing_y}); break;
        case Swap::run: run_off(game); break;
        case Swap::jump: swap_in_the_air(game, H + 30, chained); break;
        case Swap::relay: take_over(game, chained); break;
    }
    update_bonus_rates(game);
}

void cancel_swap_timers(Game& game) {
    game.swapping->preview.cancel();
    game.swapping->running.cancel();
}

bool is_swapping(Game& game) {
    return static_cast<bool>(game.swapping->running);
}

void demo_relay(Game& game) {
    read_runner_sheet(game, partner_in_demo(game));
    drop_out(game, 300ms, [&game] { demo_partner(game); });
}

void demo_revival(Game& game) {
    drop_out(game, 500ms, [&game] { reset_character(game, game.character, Swap::jump, true); });
}

void effectRelay(Game& game) {
    game.jump_count = 1;
    reset_character(game, item::getRelayFriend(game).value().equip_character, Swap::relay);
    effectImpact(game, game.runner.run);
}

void equip_character(Game& game, Character id) {
    play_sound(game, game.snd.purchase);
    game.dataTable.equip_character = game.character = id;
    saveData(game);
}

double runner_home_x(const Game& game) {
    constexpr double in_a_run = 407;
    constexpr double lobby_margin = 65;
    if (game.state.play || game.gameVars.tutorial) return in_a_run;
    return game.state.reverse ? lobby_margin : game.W - lobby_margin;
}

}  // namespace zephra
