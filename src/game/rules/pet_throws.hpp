// Run objects that a pet throws onto the field.
#pragma once

#include <span>

#include "game/game.hpp"

namespace zephra {

struct Throw {
    ObjectType type{};
    std::span<const engine::Vec2> velocities;  // one object for each
    Millis flight = 600ms;                     // under gravity
    engine::Vec2 drift{200, 0};                // after that
    bool fades_in = false;
    bool is_single = true;
};

void throw_objects(Game& game, const Throw& what, engine::Vec2 from);

// Where springboards and coins leave the runner's hand.
inline engine::Vec2 ahead_of_runner(const Game& game) {
    return game.runner.run.position() - engine::Vec2{50, 50};
}

}  // namespace zephra
