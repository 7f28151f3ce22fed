/*
 * Puts the chosen pet on the screen, takes the former one off and places it in relation to the
 * runner. load_pet clears the old pet through send_off, notes the new one's level and has bring_on
 * build the sprite, after which fit_out adds what the pet's family needs, such as a body, a shield
 * or an idle motion. pet_home works out the resting place, which the entrance, the drifting and
 * the reset share. `selected_pet` in the state records which pet is shown, and much of the code
 * here branches on it.
 */
#include "game/rules/companion.hpp"

#include "game/rules/companion_parts.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/run/character_swap.hpp"
#include "game/scene/launch_button.hpp"

namespace zephra {
namespace {

constexpr auto flourish_time = 1000ms;
constexpr auto rest_time = 2000ms;
constexpr double drift_height = 10;

// The homes are laid out for a run. In the lobby the runner keeps to the screen's edge, beneath the menu
// buttons, so there a home is taken as if he stood here: the pet keeps clear of the buttons at his side, at
// the same distance on every width.
constexpr double lobby_runner_x = 585;

std::string sheet_of(Pet id) {
    return join("nm_", text_of(id));
}

// Keeps the pet's distance from the runner and swaps its side in mirror mode. A home x of 500 lies
// 85 to the left of the reference, so with the runner at 700 the pet stands at 615, or at 785 when
// mirrored.
double lobby_x(const Game& game, double home_x) {
    const double beside = home_x - lobby_runner_x;
    return runner_home_x(game) + (game.state.reverse ? -beside : beside);
}

void add_sensor(Game& game, const engine::Outline& shape, bool active) {
    game.physics.add_body(game.elements.pet, {.type = engine::BodyType::kinematic,
                                              .shape = shape,
                                              .sensor = true,
                                              .filter = ghost_filter,
                                              .active = active});
}

// Repeats by calling itself from its second wait. fit_out passes 3000 ms, so the action plays at
// 3000 and idle returns at 4000; later rounds rest for 2000, which puts the next action at 6000.
void flourish_after(Game& game, Millis rest) {
    const engine::Sprite pet = game.elements.pet;
    wait_on(game, pet, rest, [pet] { pet.play("action"); });
    wait_on(game, pet, rest + flourish_time, [&game, pet] {
        pet.play("idle");
        flourish_after(game, rest_time);
    });
}

// Swings without end, as each tween starts the opposite one when it is done. The target is worked
// out from the home each time, so the pet cannot creep away from it. The dip is 10, or 20 while
// the action plays.
void drift(Game& game, bool down) {
    const engine::Sprite pet = game.elements.pet;
    const double dip = pet.sequence() == "action" ? 2 * drift_height : drift_height;
    game.tweens.to(pet, {.y = pet_home(game).y + (down ? dip : 0), .time = 300ms, .then = [&game, down] {
                             drift(game, !down);
                         }});
}

void add_punches(Game& game, const engine::SpriteFactory& sheet) {
    for (engine::Sprite& punch : game.companion->punch) {
        punch = game.elements.pet.add_sprite(sheet, "rocketpunch",
                                             {.x = -100, .y = 30, .scale = 1.2, .visible = false});
    }
    game.companion->punch.front().set_scale(0.8);
}

void fit_out(Game& game, const engine::SpriteFactory& sheet) {
    const PetRow& row = shown_row(game);
    switch (row.family) {
        case PetFamily::dragon: game.group.bg.insert(game.elements.pet); break;
        case PetFamily::poong: game.elements.pet.set_reference(30, 50); break;
        case PetFamily::nin_v: add_punches(game, sheet); break;
        case PetFamily::dasic:
            game.group.bg.insert(game.elements.pet);
            game.elements.pet_shield = game.group.bg.add_sprite(sheet, "eff_idle", {.alpha = 0});
            // Added inactive, so it reports no contacts until something switches it on.
            add_sensor(game, row.shape, false);
            drift(game, true);
            break;
        case PetFamily::boson: add_sensor(game, row.shape, false); break;
        // resize_pet gives this family its scale and its sensor; after that it idles like the
        // flying ones.
        case PetFamily::dog_bird: resize_pet(game); [[fallthrough]];
        case PetFamily::flying: flourish_after(game, rest_time + flourish_time); break;
        case PetFamily::walking:
        case PetFamily::badok:
            // These families fall and land, so they get a body with the runner's filter. The flag
            // also stops bring_on from moving the runner in front of them.
            game.state.pet_gravity = true;
            set_body_filter(game, runner_filter, row.shape);
            game.elements.pet.body().set_gravity_scale(row.gravity_scale);
            break;
        case PetFamily::plain: break;
    }
}

void bring_on(Game& game, Pet id) {
    engine::SpriteFactory sheet = game.engine.sprites.factory({sheet_of(id)});
    const auto pet = game.group_main.add_sprite(sheet, "idle", {.scale = pet_row(id).scale, .playing = true});
    pet.set_tag(BodyKind::pet, id);
    game.elements.pet = pet;
    // Set before fit_out, because resize_pet returns at once unless it finds dog_bird here.
    game.state.selected_pet = id;
    fit_out(game, sheet);
    sheet.dispose();  // from here on the sheet lives as long as its sprites

    const engine::Vec2 home = pet_home(game);
    pet.move_to(home);
    // During a run the pet slides in from 100 beyond `W`; the move just above has already given it
    // its height.
    if (game.state.play) game.tweens.to(pet.set_x(game.W + 100), {.x = home.x, .time = 200ms});
    if (!game.state.pet_gravity) wait_on(game, pet, 1000ms, [&game] { game.runner.run.to_front(); });
    game.elements.rides[Ride::hawk].to_front();
}

void send_off(Game& game) {
    // The skill and the timers end first, while the sprites they may act on are still there.
    withdraw_pet_skill(game);
    cancel_pet_timers(game);
    game.elements.pet.remove();
    game.elements.pet_shield.remove();
    *game.companion = {};

    State& state = game.state;
    // Undoes what a pet may have set in the state, so that nothing carries over to the next one or
    // to playing without a pet.
    state.selected_pet.reset();
    state.pet_gravity = state.pet_fall = false;
    state.pet_possible_hat = true;
    state.pet_decrease_damage = state.pet_decrease_damage_fall = 0;
}

}  // namespace

// True when the pet on screen has changed. Asking for the one already shown, or for none when
// there is none, leaves everything alone.
bool load_pet(Game& game, std::optional<Pet> id) {
    if (id == game.state.selected_pet) return false;

    send_off(game);
    for (const OwnedPet& owned : game.arr.arr_pet) {
        // With an absent id nothing matches, and `pet_level` keeps its last value.
        if (owned.item_id == id) game.state.pet_level = owned.level;
    }
    if (id) bring_on(game, *id);
    update_bonus_rates(game);
    // In the lobby there is no run for the skill to be made ready for.
    if (game.state.play) skill_reset(game);
    return true;
}

// Loads the sheet and lets it go without making a sprite. The pet on screen is passed over, since
// its sprites already hold their sheet.
void read_pet_sheet(Game& game, std::optional<Pet> id) {
    if (id && id != game.state.selected_pet) game.engine.sprites.factory({sheet_of(*id)}).dispose();
}

// The row's x is shifted to the runner's side in the lobby but used as it stands in a run or the
// tutorial. dasic ignores this and waits at `W`, while a walking pet starts 15 left of the runner
// and 100 above him and drops from there.
engine::Vec2 pet_home(const Game& game) {
    const PetRow& row = shown_row(game);
    const double runner_y = game.runner.run.y();
    const bool in_lobby = !game.state.play && !game.gameVars.tutorial;
    const double x = in_lobby ? lobby_x(game, row.home.x) : row.home.x;
    switch (row.family) {
        case PetFamily::dasic: return {game.W, row.home.y};
        case PetFamily::boson: return {x, runner_y};
        case PetFamily::walking: return {runner_home_x(game) - 15, runner_y - 100};
        default: return {x, row.home.y};
    }
}

void lead_pet_into_run(Game& game, Millis time) {
    const engine::Sprite pet = game.elements.pet;
    // A walking pet's home does not come from its row, so there is nothing to slide to.
    if (!pet || !game.state.selected_pet || is_walking(game.state.selected_pet)) return;
    // Aims at the row's own x instead of asking pet_home, which gives the lobby place until the
    // run or the tutorial has begun.
    const PetRow& row = shown_row(game);
    if (row.family != PetFamily::dasic)
        game.tweens.to(pet, {.x = row.home.x, .time = time, .ease = Ease::out_quad});
}

void reset_pet(Game& game) {
    const engine::Sprite pet = game.elements.pet;
    if (!pet) return;

    // Clears the speed as well, or a falling pet would go on falling from its home at the old
    // rate.
    pet.move_to(pet_home(game)).body().set_velocity(0, 0);
    if (game.state.selected_pet == Pet::dasic) pet.set_scale(1);
    if (is_walking(game.state.selected_pet)) pet.to_front();
    game.state.fix_pet = true;
}

bool is_walking(std::optional<Pet> id) {
    return id && pet_row(*id).family == PetFamily::walking;
}

void resize_pet(Game& game) {
    if (game.state.selected_pet != Pet::dog_bird) return;

    // The skill value sets the size: 200 is full size and 100 is half.
    const double scale = pet_skill_value(game) / 200;
    const engine::Rect& box = shown_row(game).shape.rect;
    game.elements.pet.set_scale(scale);
    // The sensor's box is scaled here by the same factor as the sprite: at 0.5, a box 40 wide
    // becomes 20.
    add_sensor(game, {.rect = {box.x * scale, box.y * scale, box.width * scale, box.height * scale}}, true);
}

}  // namespace zephra
