/*
 * Runs the cycle of the selected pet's skill: a wait, an offer on the launch button, the launch,
 * and the next wait. `possible_pet_skill` holds the offer and `skill_on` a running skill that
 * needs an explicit end. Automatic skills use the same `ti.pet_action` timer but are armed in
 * start_passive_skill, so skill_reset calls both starters and the pet decides which one acts.
 */
#include "game/rules/pet_skills.hpp"

#include <utility>

#include "game/rules/character.hpp"
#include "game/rules/companion_parts.hpp"
#include "game/rules/ninjamon.hpp"
#include "game/rules/pet_passives.hpp"
#include "game/scene/launch_button.hpp"

namespace zephra {
namespace {

constexpr auto button_fade = 200ms;

bool shows_active_pet(const Game& game) {
    return game.state.selected_pet && ninjamon::has_active_skill(*game.state.selected_pet);
}

void offer_skill(Game& game) {
    if (!game.state.play) return;
    game.state.possible_pet_skill = true;
    // In the sky the offer stands, but the button is not shown from here.
    if (!game.state.sky) show_launch_button(game, button_fade);
}

}  // namespace

double pet_skill_value(const Game& game, int which) {
    // value() throws if no pet is selected. Any `which` other than 2 reads the first value.
    const PetBalance& values = balance.ninjamon[game.state.selected_pet.value()];
    return which == 2 ? values.value2(game.state.pet_level) : values.value(game.state.pet_level);
}

void update_bonus_rates(Game& game) {
    State& state = game.state;
    const std::optional<Pet> id = state.selected_pet;
    // Starting from 1 makes repeated calls harmless. Skill values are percentages: 15 raises a
    // rate to 1.15, and the character's gold bonus is added to that, not multiplied.
    state.bonus_gold_rate = state.bonus_score_rate = 1;
    if (character::now(game, Character::davo_riz)) state.bonus_gold_rate += balance.msKimGoldBonus;
    if (id == Pet::octo || id == Pet::toad) state.bonus_gold_rate += pet_skill_value(game) / 100;
    if (id == Pet::snail || id == Pet::snail_non) state.bonus_score_rate += pet_skill_value(game) / 100;
}

void skill_reset(Game& game) {
    if (!game.state.selected_pet) return;

    game.state.pet_decrease_damage = game.state.pet_decrease_damage_fall = 0;
    game.elements.pet.play("idle");
    game.ti.pet_action.cancel();
    // The two starters share one timer handle. They do not collide, because no pet with a gift or
    // a guard also has a launch skill.
    start_passive_skill(game);
    regenActionButton(game);
}

void cancel_pet_timers(Game& game) {
    for (const engine::Timer timer : {game.ti.pet_action, game.ti.pet_action_1, game.ti.pet_action_2}) {
        timer.cancel();
    }
    // One of them may have been what would end the skill.
    clearSkill(game);
}

void regenActionButton(Game& game) {
    if (!shows_active_pet(game)) return;
    game.ti.pet_action.cancel();
    game.ti.pet_action = game.timers.after(pet_skill_value(game) * 1s, [&game] { offer_skill(game); });
}

void launch_pet_skill(Game& game) {
    // The exchange uses up the offer before anything else, so a second press before the next offer
    // does nothing.
    if (!std::exchange(game.state.possible_pet_skill, false) || !shows_active_pet(game)) return;
    hide_launch_button(game, button_fade);
    ninjamon::action(game);
    // The wait runs from the launch, not from the end of the skill.
    regenActionButton(game);
}

void clearSkill(Game& game) {
    game.state.super_pet = false;
    // `skill_on` goes down before the ending runs, so a repeated call stops here. `super_pet` is
    // dropped either way.
    if (!std::exchange(game.companion->skill_on, false)) return;

    const std::optional<Pet> id = game.state.selected_pet;
    if (id == Pet::poong) ninjamon::end_burst(game);
    if (id == Pet::dasic) ninjamon::end_field(game);
    if (id == Pet::boson) lower_guard(game, 0ms);
}

}  // namespace zephra
