/*
 * Decides what happens when the pet touches the runner, a platform, a pit, an obstacle or an
 * enemy. Pets under gravity alternate between two states: leap makes them a ghost that passes
 * through things, and settle makes them solid again once they have come down on something.
 * `pet_fall` marks the ghost state, and `pet_possible_hat` remembers that the head was touched
 * since the last leap.
 */
#include "game/rules/pet_contacts.hpp"

#include "app/audio.hpp"
#include "game/rules/companion.hpp"
#include "game/rules/companion_parts.hpp"
#include "game/rules/pet_passives.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/scene/object_motion.hpp"
#include "game/scene/start_coin.hpp"

namespace zephra {
namespace {

// Downward speed is positive, so a pet that is rising or barely sinking does not count as landing.
constexpr double slowest_landing = 50;

double falling_speed(const Game& game) {
    return game.elements.pet.body().velocity().y;
}

void settle(Game& game) {
    game.state.pet_fall = false;
    // This may replace the pet's body, so the gravity scale has to be set afterwards to reach the
    // new one.
    set_body_filter(game, runner_filter, shown_row(game).fallen_shape);
    game.elements.pet.play("idle").body().set_gravity_scale(shown_row(game).gravity_scale);
}

}  // namespace

void pet_meets_runner(Game& game) {
    if (!is_walking(game.state.selected_pet)) return;
    // A sensor is already leaping, so only a solid pet is sent up again.
    if (is_underfoot(game) && !game.elements.pet.body().sensor()) return leap(game, 800);

    if (game.state.pet_possible_hat) settle(game);
    game.elements.pet.play("idle");
}

void pet_lands_on_platform(Game& game) {
    if (!game.state.pet_fall || falling_speed(game) <= slowest_landing) return;
    if (is_walking(game.state.selected_pet) && !is_underfoot(game)) return;

    settle(game);
}

void pet_lands_on_head(Game& game) {
    if (!game.state.pet_fall) return;
    // Set even while the pet is still rising, so that pet_meets_runner can settle it later.
    game.state.pet_possible_hat = true;
    if (falling_speed(game) <= 0) return;

    // The sensor lies inside the runner's hit box, and a pet made solid there could come out on any side.
    const double head = game.runner.run.y() - game.runner.v_height_top;
    // With the runner at 255 and 30 of hit box above, the head is at 225. A shape whose bottom is
    // at -3 puts the pet at 228, and its underside on the head.
    game.elements.pet.set_y(head - shown_row(game).fallen_shape.rect.bottom());
    settle(game);
}

void pet_falls_into_pit(Game& game) {
    if (!game.state.pet_gravity) return;
    // In the sky or after the game is over, the pet is not thrown back but becomes a ghost falling
    // from rest.
    if (game.state.sky || game.state.game_over) return leap(game, 0);

    leap(game, game.state.selected_pet == Pet::badok ? 850 : 1250);
    game.elements.pet.play("action");
}

void pet_meets_obstacle(Game& game, RunObject& obstacle) {
    if (game.state.selected_pet != Pet::badok || obstacle.name2 != ObjectType::dung) return;

    obstacle.dung.hide();
    obstacle.dung_2.hide();
    obstacle.flower.show();
    startCoin(game, ObjectType::gem_eff1,
              {.x = obstacle.node.x(), .y = obstacle.node.y(), .speed = game.speed_step});
}

void pet_meets_enemy(Game& game, RunObject& enemy) {
    if (game.state.selected_pet != Pet::boson) return;

    // The reset plays the idle pose and restarts the wait for the next guard, so it must come
    // before the action pose and the lowering.
    skill_reset(game);
    park_object(game, enemy);
    play_sound(game, game.snd.shield_crack);
    game.elements.pet.play("action");
    lower_guard(game, 1000ms);
}

}  // namespace zephra
