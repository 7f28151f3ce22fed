/*
 * Holds the looks and physics of each pet in one table built at compile time. Every row starts
 * from the defaults of PetRow, and the assignments replace whole rows, so a field not named in one
 * falls back to its default. Pets that differ in nothing share a row.
 */
#include "game/rules/pet_table.hpp"

namespace zephra {
namespace {

using enum PetFamily;
constexpr auto box = engine::Outline::box;

constexpr auto rows = [] {
    constexpr PetRow a_dragon{.family = dragon, .scale = 1, .home = {450, 100}, .hover = 160};
    constexpr PetRow a_butterfly{.family = flying, .home = {450, 180}, .hover = 130};
    constexpr PetRow a_pig{.family = flying, .home = {450, 180}};

    // anian, tororo and turtler are plain in every way.
    auto row = ById<Pet, PetRow>::filled({});
    row[Pet::dragon_gold] = row[Pet::dragon_red] = row[Pet::dragon_blue] = a_dragon;
    row[Pet::butter_yellow] = row[Pet::butter_horang] = a_butterfly;
    row[Pet::pig] = row[Pet::pig_gold] = row[Pet::pig_black] = row[Pet::pig_hell] = a_pig;
    row[Pet::chungdan] = {.scale = 0.5};
    row[Pet::hongdan] = {.scale = 0.7};
    row[Pet::poong] = {.family = poong, .scale = 1, .home = {500, 100}};
    row[Pet::nin_v] = {.family = nin_v, .home = {450, 100}, .hover = 160};
    // Braces around `home` replace the default as a whole, so the coordinate left out takes Vec2's
    // own default, not PetRow's. The same goes for the boson.
    row[Pet::dasic] = {.family = dasic, .scale = 1, .home = {.y = 150}, .shape = box(-60, -100, 60, 115)};
    row[Pet::dog_bird] = {.family = dog_bird, .shape = box(-45, -25, 30, 25)};
    row[Pet::boson] = {.family = boson, .home = {.x = 470}, .hover = 0, .shape = box(-45, -30, 30, 30)};

    // Walking pets need `fallen_shape` too: leap and settle build the body from it, whereas
    // `shape` is the other outline. For the toad both are the same.
    row[Pet::toad] = {.family = walking, .shape = box(-20, -10, 20, 0), .fallen_shape = box(-20, -10, 20, 0)};
    row[Pet::wopa] = {
        .family = walking, .shape = box(-30, -20, 20, -3), .fallen_shape = box(-40, -20, 40, -3)};
    // The margin delays flailing: with the runner at 255 and a top of 70, the head mark is 225, so
    // the octo flails only above 200. Its fallen shape is wider, 75 against 40.
    row[Pet::octo] = {.family = walking,
                      .shape = box(-20, -10, 20, 5),
                      .fallen_shape = box(-45, -10, 30, 5),
                      .airborne_margin = 25};
    row[Pet::snail] = {.family = walking,
                       .shape = box(-20, -20, 20, 0),
                       .fallen_shape = box(-45, -10, 30, 0),
                       .gravity_scale = 0.95};
    row[Pet::snail_non] = {.family = walking,
                           .shape = box(-20, -10, 20, 2),
                           .fallen_shape = box(-45, -10, 30, 2),
                           .gravity_scale = 0.95};
    // Its box lies wholly below the reference point, from 10 to 25.
    row[Pet::badok] = {.family = badok,
                       .scale = 0.7,
                       .home = {200, 180},
                       .shape = box(-20, 10, 20, 25),
                       .fallen_shape = box(-20, 10, 20, 25),
                       .gravity_scale = 1};
    return row;
}();

}  // namespace

// The reference stays valid for the whole program, since the table is a constant with static
// storage.
const PetRow& pet_row(Pet id) {
    return rows[id];
}

}  // namespace zephra
