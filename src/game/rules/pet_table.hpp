// How each pet is built, where it stays and how it follows the runner.
#pragma once

#include "app/app.hpp"

namespace zephra {

enum class PetFamily { dragon, poong, nin_v, dasic, dog_bird, boson, walking, flying, badok, plain };

struct PetRow {
    PetFamily family = PetFamily::plain;
    double scale = 0.8;
    engine::Vec2 home{470, 180};  // the dasic, the boson and the walking pets work out part of theirs
    double hover = 100;           // how far above the runner it flies

    // Empty for the pets that touch nothing.
    engine::Outline shape;

    // For those that live under gravity.
    engine::Outline fallen_shape;  // from its first fall on; its soles stay where they were
    double gravity_scale = 0.85;
    double airborne_margin = 5;  // how far above the runner's head it starts to flail
};

const PetRow& pet_row(Pet id);

}  // namespace zephra
