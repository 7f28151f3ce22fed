/*
 * Looks up the selected pet's launch skill in a table and runs it as a chain of tweens and timers.
 * The board throws and the fists run to their end by themselves. The burst and the field instead
 * set `skill_on` and last until clearSkill, called by their own timer or from elsewhere, comes
 * back here through end_burst or end_field. Changes of stance share the one handle `skill_move`,
 * so that an ending can replace an opening that is still under way.
 */
#include "game/rules/ninjamon.hpp"

#include "app/audio.hpp"
#include "game/rules/companion_parts.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/rules/pet_throws.hpp"
#include "game/run/damage.hpp"
#include "game/run/speed.hpp"
#include "game/scene/knife_warnings.hpp"
#include "game/scene/magnet.hpp"
#include "game/scene/object_motion.hpp"

namespace zephra {
namespace ninjamon {
namespace {

// Takes over from the move that led into the skill, or out of it.
void change_stance(Game& game, engine::TweenOptions move) {
    // Without the cancel, two moves could work on the pet's scale or position at once, and the
    // handle would know only the newer one.
    game.companion->skill_move.cancel();
    game.companion->skill_move = game.tweens.to(game.elements.pet, std::move(move));
}

// The dragons throw springboards.

constexpr engine::Vec2 one_board[] = {{-500, -500}};
// Each board leaves 150 faster on both axes than the one before, which spreads the three out like
// steps.
constexpr engine::Vec2 three_boards[] = {{-200, -500}, {-350, -650}, {-500, -800}};

void throw_boards(Game& game, const Throw& boards) {
    const engine::Sprite pet = game.elements.pet.play("action");
    throw_objects(game, boards, ahead_of_runner(game));
    // This move has no target value and serves as a 400 ms wait before the idle pose. Being a
    // stance, it can be replaced by the next one.
    change_stance(game, {.time = 400ms, .then = [pet] { pet.play("idle"); }});
}

void throw_stairs(Game& game) {
    throw_boards(game, {.type = ObjectType::tang1, .velocities = three_boards});
}

void throw_speed_board(Game& game) {
    throw_boards(game, {.type = ObjectType::tang2, .velocities = one_board, .fades_in = true});
}

void throw_sky_board(Game& game) {
    throw_boards(game, {.type = ObjectType::tang3, .velocities = one_board, .fades_in = true});
}

// Poong blows the runner along.

constexpr int burst_speed = 12;

// Runs when the pet has finished swelling. The burst is timed from here, so a second skill value
// of 4 gives 4 seconds on top of the 500 ms of inhaling.
void blow(Game& game) {
    game.elements.pet.play("action");
    settle_speed(game, burst_speed);
    game.state.speed_decrease_block = true;
    game.ti.pet_action_2 = game.timers.after(pet_skill_value(game, 2) * 1s, [&game] {
        // clearSkill goes first: it drops `super_pet` and ends the burst, and the invincibility
        // then covers the runner as it slows down.
        clearSkill(game);
        start_invincibility(game, BlinkMode::none);
    });
}

void inhale(Game& game) {
    // The flags are set before the pet swells, so a clearSkill during those 500 ms already finds a
    // skill to end.
    game.companion->skill_on = game.state.speed_decrease_block = game.state.super_pet = true;
    change_stance(game, {.scale = 1.3, .time = 500ms, .then = [&game] { blow(game); }});
}

// Nin V's fists sweep the field.

struct Lane {
    // Height at which the fist crosses the field.
    double y;
    Millis delay;
};
// The delays are not in order of height: the fist at 120 starts first, after 150 ms, and the one
// at -30 last, after 500 ms.
constexpr Lane lanes[] = {{-30, 500ms}, {240, 300ms}, {180, 200ms}, {120, 150ms}, {60, 400ms}};

void fling_all(Game& game, ObjectType type) {
    for (RunObject& object : game.arr.pools[type].slots) fling_object(game, object);
}

void clear_projectiles(Game& game) {
    play_sound(game, game.snd.ninv_eff);
    fling_all(game, ObjectType::shuriken);
    fling_all(game, ObjectType::knife);
    fling_all(game, ObjectType::fire);
    cancel_knife_warnings(game, 300ms);
}

void put_away(engine::Sprite punch) {
    punch.pause().hide();
}

// Last step of the fists' skill, reached when the big fist has returned.
void dock_fist(Game& game) {
    put_away(game.companion->punch.front());
    game.elements.pet.play("idle").set_x(pet_home(game).x);
}

void fire_volley(Game& game) {
    const auto& punches = game.companion->punch;
    for (std::size_t i = 0; i < std::size(lanes); ++i) {
        // The front sprite is the big fist, so lane 0 uses sprite 1 and lane 4 sprite 5. The
        // companion must therefore hold at least six.
        const engine::Sprite punch = punches[i + 1];
        punch.play().move_to(200, lanes[i].y).show();
        game.tweens.to(punch, {.x = -900, .delay = lanes[i].delay, .then = [punch] { put_away(punch); }});
    }
    const engine::Sprite fist = punches.front();
    game.tweens.to(fist, {.x = -700, .time = 500ms, .ease = Ease::in_quad});
    // The delay equals the time of the sweep out, so the fist turns back just as that ends, and
    // the pet is home 1.5 seconds after the volley began.
    game.tweens.to(fist, {.x = -100, .delay = 500ms, .time = 1000ms, .ease = Ease::in_quad, .then = [&game] {
                              dock_fist(game);
                          }});
}

// Does not set `skill_on`, so clearSkill has nothing to end here and the tweens bring the fists
// and the pet back.
void wind_up(Game& game) {
    game.elements.pet.play("body").set_x(477);
    game.tweens.to(game.companion->punch.front().play().show(),
                   {.x = 30, .time = 200ms, .ease = Ease::out_quad, .then = [&game] { fire_volley(game); }});
    // The wind-up takes 200 ms, so the field is swept 150 ms into the volley, about when the first
    // small fist sets off.
    game.ti.pet_action_2 = game.timers.after(350ms, [&game] { clear_projectiles(game); });
}

// The dasic's field draws coins in and knocks blades away.

void switch_dasic(Game& game, bool on) {
    // The field and the pet's own body go on and off together, so that neither is left working
    // without the other.
    switch_field(game.elements.magnet_dasic, on);
    game.elements.pet.body().set_active(on);
}

void open_field(Game& game) {
    game.elements.pet_shield.play("eff_idle");
    game.elements.pet.play("action");
    switch_dasic(game, true);
    game.ti.pet_action_1 = game.timers.after(pet_skill_value(game, 2) * 1s, [&game] { clearSkill(game); });
}

// Marks the skill as on at once, but the field opens only after the 200 ms step. The time it stays
// open is counted from the opening.
void step_forward(Game& game) {
    game.companion->skill_on = true;
    game.tweens.to(game.elements.pet_shield.play("eff_action").move_to(370, 200),
                   {.alpha = 1, .time = 200ms});
    change_stance(game, {.x = 490, .scale = 1.2, .time = 200ms, .then = [&game] { open_field(game); }});
}

void drop_shield(Game& game) {
    game.elements.pet.play("idle");
    game.tweens.to(game.elements.pet_shield.play("eff_action reverse"), {.alpha = 0, .time = 300ms});
}

void step_back(Game& game) {
    change_stance(game, {.x = pet_home(game).x, .time = 200ms, .then = [&game] { drop_shield(game); }});
}

// Pets not named here keep a null entry, which is how has_active_skill tells them apart. action()
// calls the entry without testing it.
constexpr auto skills = [] {
    ById<Pet, void (*)(Game&)> skill;
    skill[Pet::dragon_blue] = throw_stairs;
    skill[Pet::dragon_red] = throw_speed_board;
    skill[Pet::dragon_gold] = throw_sky_board;
    skill[Pet::poong] = inhale;
    skill[Pet::nin_v] = wind_up;
    skill[Pet::dasic] = step_forward;
    return skill;
}();

}  // namespace

bool has_active_skill(Pet id) {
    return skills[id] != nullptr;
}

void action(Game& game) {
    skills[game.state.selected_pet.value()](game);
}

// Called by clearSkill once it has taken `skill_on` down. The speed target and the block are
// released at once, while the pet takes 500 ms to shrink.
void end_burst(Game& game) {
    game.target_speed = balance.speedNormal;
    game.state.speed_decrease_block = false;
    change_stance(game, {.scale = 1, .time = 500ms, .then = [pet = game.elements.pet] { pet.play("idle"); }});
}

void end_field(Game& game) {
    // The field closes before the pet moves. Shrinking and stepping back then take 200 ms each,
    // and only after that does the shield fade.
    switch_dasic(game, false);
    change_stance(game, {.scale = 1, .time = 200ms, .then = [&game] { step_back(game); }});
}

}  // namespace ninjamon
}  // namespace zephra
