/*
 * Starts the timer behind a pet's automatic skill. Gifts repeat at the interval given by the first
 * skill value, while a guard arms once after that wait and needs skill_reset to arm again. Both
 * kinds are looked up by the selected pet and keep their timer in `ti.pet_action`, so a reset can
 * stop either.
 */
#include "game/rules/pet_passives.hpp"

#include "game/rules/companion_parts.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/rules/pet_throws.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/scene/start_coin.hpp"

namespace zephra {
namespace {

constexpr double guard_x = 360;

constexpr engine::Vec2 lob[] = {{-60, -500}};
constexpr engine::Vec2 long_throw[] = {{-500, -500}};
// One object is thrown per velocity, so a handful is four coins.
constexpr engine::Vec2 handful[] = {{-600, -600}, {-500, -600}, {-550, -650}, {-550, -550}};

constexpr Throw dropped(ObjectType type) {
    return {.type = type, .velocities = lob, .flight = 2000ms, .drift = {}};
}

engine::Vec2 at_pet(const Game& game) {
    return game.elements.pet.position();
}

engine::Vec2 over_runner(const Game& game) {
    return game.runner.run.position() + engine::Vec2{50, -100};
}

// `from` is a function rather than a point because the pet and the runner move: the start is
// worked out anew for each throw.
struct Gift {
    Pet giver;
    Throw what;
    engine::Vec2 (*from)(const Game&);
    bool sparkles = true;
};

constexpr Gift gifts[] = {
    {Pet::butter_yellow, dropped(ObjectType::small_clock), at_pet},
    {Pet::butter_horang, dropped(ObjectType::small_clock), at_pet},
    {Pet::pig_gold, dropped(ObjectType::big_coin), over_runner},
    {Pet::pig_hell, dropped(ObjectType::item_magnet), over_runner},
    {Pet::pig_black,
     {.type = ObjectType::item_magnet, .velocities = long_throw, .flight = 650ms, .is_single = false},
     over_runner},
    {Pet::pig, {.type = ObjectType::coin, .velocities = handful, .fades_in = true}, ahead_of_runner, false},
};

void give(Game& game, const Gift& gift) {
    const engine::Vec2 pet = at_pet(game);
    // The sparkle appears beside the pet even when the gift itself starts above or ahead of the
    // runner.
    if (gift.sparkles) startCoin(game, ObjectType::gem_eff1, {.x = pet.x + 30, .y = pet.y + 30});
    throw_objects(game, gift.what, gift.from(game));
}

// The reduction stays in the state until skill_reset sets it back to 0. The same holds for the hit
// below.
void soften_next_fall(Game& game) {
    game.elements.pet.play("action");
    game.state.pet_decrease_damage_fall = pet_skill_value(game, 2);
}

void soften_next_hit(Game& game) {
    game.elements.pet.play("action");
    game.state.pet_decrease_damage = pet_skill_value(game, 2);
}

void raise_guard(Game& game) {
    // Lets clearSkill find the guard and lower it. In the sky the guard is armed as well, but the
    // pet stays where it is.
    game.companion->skill_on = true;
    game.elements.pet.body().set_active(true);
    if (!game.state.sky) game.tweens.to(game.elements.pet, {.x = guard_x, .time = 200ms});
}

struct Guard {
    Pet keeper;
    void (*arm)(Game&);
};

constexpr Guard guards[] = {
    {Pet::hongdan, soften_next_fall},
    {Pet::chungdan, soften_next_hit},
    {Pet::boson, raise_guard},
};

}  // namespace

void start_passive_skill(Game& game) {
    const Millis wait = pet_skill_value(game) * 1s;
    for (const Gift& gift : gifts) {
        if (gift.giver != game.state.selected_pet) continue;
        // Capturing the row by reference is sound because the tables have static storage and
        // outlive the timer.
        game.ti.pet_action = game.timers.every(wait, [&game, &gift] { give(game, gift); });
    }
    for (const Guard& guard : guards) {
        if (guard.keeper != game.state.selected_pet) continue;
        game.ti.pet_action = game.timers.after(wait, [&game, &guard] { guard.arm(game); });
    }
}

// With a hold of 1000 ms the body goes off after 500 ms, and the pet starts back at 1000 and is
// home at 1200. With a hold of 0 both are due at once.
void lower_guard(Game& game, Millis hold) {
    const engine::Sprite pet = game.elements.pet;
    // Cleared first, so that a clearSkill during the hold does not lower the guard a second time.
    game.companion->skill_on = false;
    wait_on(game, pet, hold / 2, [pet] { pet.body().set_active(false); });
    game.tweens.to(
        pet, {.x = pet_home(game).x, .delay = hold, .time = 200ms, .then = [pet] { pet.play("idle"); }});
}

}  // namespace zephra
