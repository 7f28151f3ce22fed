// What the objects of each pool look like and what shape they have.
#pragma once

#include <span>

#include "game/scene/run_object.hpp"

namespace zephra {

enum class Look {
    plain,
    mirrored,
    readable,  // bears writing, so it is turned back in a mirrored world
    sparkle,   // has no body
    animated,  // plays the set that is named as its type
    gem,
    clock,
    small_clock,
    shuriken,
    dung,
    subway,
};

struct PoolSpec {
    ObjectType type;
    BodyKind name;
    const char* image;  // images/NAME.png
    engine::Vec2 size;
    int slots;
    engine::Outline shape;  // about the picture's centre
    Look look = Look::plain;
};

// One row for each type.
std::span<const PoolSpec> pool_table();

}  // namespace zephra
