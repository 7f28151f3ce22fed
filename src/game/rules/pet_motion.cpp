// How the pet keeps up with the runner: gliding after it, or under gravity.
#include <utility>

#include "game/rules/companion.hpp"
#include "game/rules/companion_parts.hpp"
#include "game/rules/pet_contacts.hpp"

namespace zephra {
namespace {

constexpr double pet_pin_x = 396;
constexpr double rightmost_x = 680;
constexpr double hop_y = 300;
constexpr double lowest_y = 500;        // just under the pit's floor
constexpr double featherweight = 0.01;  // a pet on its head must not shorten the runner's jumps

double follow_height(Game& game) {
    const PetRow& row = shown_row(game);
    const double runner_y = game.runner.run.y();
    const bool flies_high = row.family == PetFamily::dragon || row.family == PetFamily::nin_v;
    return flies_high && runner_y < 200 ? 50 - game.group_main.y() : runner_y - row.hover;
}

void pin_walker(Game& game) {
    const engine::Sprite pet = game.elements.pet;
    if (pet.x() > rightmost_x + game.excess_width) {
        pet.set_x(rightmost_x + game.excess_width);
    } else if (game.state.fix_pet) {
        pet.set_x(game.state.ready ? pet_home(game).x : pet_pin_x);
        pet.body().set_velocity(0, pet.body().velocity().y);
    }
}

void flail_when_airborne(Game& game) {
    const engine::Sprite pet = game.elements.pet;
    const double head = game.runner.run.y() - game.runner.top + 40;
    if (pet.sequence() != "action" && pet.y() < head - shown_row(game).airborne_margin) pet.play("action");
}

// The runner's hit box keeps its height when it sits down, so only the pet's picture follows its head.
void sink_with_head(Game& game) {
    const engine::Sprite pet = game.elements.pet;
    const double depth = game.runner.run.sequence() == "ride" ? game.runner.crouch : 0;
    if (std::exchange(game.companion->sunk, depth) == depth) return;
    const engine::Vec2 position = pet.position();
    pet.set_reference(0, -depth / pet.y_scale()).move_to(position);
}

// A ghost that the pit did not throw back waits beneath it, instead of falling for ever.
void catch_lost_walker(Game& game) {
    if (game.elements.pet.y() <= lowest_y) return;
    game.elements.pet.set_y(lowest_y);
    pet_falls_into_pit(game);
}

// A runner standing on its pet has not landed and could not jump again, and one whose pet bumps against the
// floor from below could not get out of a pit.
void stay_out_of_the_way(const Game& game, engine::PreCollision& contact) {
    const auto other = contact.other.name<BodyKind>();
    if (other == BodyKind::divud) contact.enabled = !is_underfoot(game);
    if (other == BodyKind::platform) contact.enabled = is_underfoot(game);
}

void steer_badok(Game& game) {
    game.elements.pet.set_x(pet_home(game).x);
    if (game.elements.pet.y() < hop_y || game.companion->hop) return;
    game.companion->hop = game.timers.after(500ms, [] {});
    leap(game, 800);
}

}  // namespace

void follow_pet(Game& game) {
    const std::optional<Pet> id = game.state.selected_pet;
    if (!id || id == Pet::dasic || game.state.pet_gravity) return;

    game.companion->move_pet.cancel();
    game.companion->move_pet = game.tweens.to(
        game.elements.pet,
        {.y = follow_height(game), .time = id == Pet::boson ? 100ms : 500ms, .ease = Ease::out_quad});
}

void steer_pet(Game& game) {
    const std::optional<Pet> id = game.state.selected_pet;
    if (id == Pet::badok) steer_badok(game);
    if (!is_walking(id)) return;
    pin_walker(game);
    flail_when_airborne(game);
    sink_with_head(game);
    catch_lost_walker(game);
}

void set_body_filter(Game& game, engine::Filter filter, const engine::Outline& shape) {
    if (game.elements.pet.body().filter() == filter) return;

    const engine::Body body = game.physics.add_body(game.elements.pet, {.shape = shape,
                                                                        .density = featherweight,
                                                                        .friction = 0,
                                                                        .bounce = 0,
                                                                        .sensor = filter == ghost_filter,
                                                                        .filter = filter,
                                                                        .bullet = true,
                                                                        .about = engine::About::reference});
    if (!is_walking(game.state.selected_pet)) return;
    body.on_pre_collision([&game](engine::PreCollision& contact) { stay_out_of_the_way(game, contact); });
}

void leap(Game& game, double speed) {
    game.state.pet_fall = true;
    game.state.pet_possible_hat = false;
    set_body_filter(game, ghost_filter, shown_row(game).fallen_shape);
    game.elements.pet.body().set_velocity(0, -speed);
}

}  // namespace zephra
