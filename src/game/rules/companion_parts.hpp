// What the files about the pet on show share, and nobody else needs.
#pragma once

#include <array>

#include "game/game.hpp"
#include "game/rules/pet_table.hpp"

namespace zephra {

// Starts afresh with every pet.
struct Companion {
    std::array<engine::Sprite, 6> punch;  // nin_v's
    engine::Tween move_pet;               // after the runner
    engine::Tween skill_move;             // into or out of its skill's stance
    engine::Timer hop;                    // badok does not hop again until this has run out
    double sunk = 0;                      // how far below its body its picture is drawn
    bool skill_on = false;                // a burst, a field or a guard is up
};

// A pet must be on show.
inline const PetRow& shown_row(const Game& game) {
    return pet_row(game.state.selected_pet.value());
}

inline bool is_underfoot(const Game& game) {
    return game.elements.pet.y() > game.runner.run.y();
}

engine::Vec2 pet_home(const Game& game);

// Gives a pet that lives under gravity a solid body, or with `ghost_filter` one that passes through
// everything. Changes nothing when it has that filter already.
void set_body_filter(Game& game, engine::Filter filter, const engine::Outline& shape);

// Makes such a pet a ghost that leaps at this speed, and is solid again where it lands.
void leap(Game& game, double speed);

}  // namespace zephra
