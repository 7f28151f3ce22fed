// The names by which the collision rules know a body: a node's tag is its `name` and its `name2`.
#pragma once

#include "engine/engine.hpp"

namespace zephra {

enum class BodyKind {
    none,
    // Run objects; `name2` is their ObjectType.
    coin,
    platform,
    huddle,
    enemy,
    tang,
    item,
    line,
    divud,  // the runner
    head,
    foot,
    foot2,
    body,        // its sensors
    shield,      // `name2` is a Field
    pet,         // a Pet
    ride,        // a Ride
    wall,        // the pit's floor and the right wall
    wall_right,  // a Recycler
};

enum class Field { magnet, dasic };

enum class Recycler { close, middle, far };

// The runner and the pets that stand on it.
inline constexpr engine::Filter runner_filter{4, 5};
// Whatever must pass through those.
inline constexpr engine::Filter ghost_filter{2, 3};

}  // namespace zephra
