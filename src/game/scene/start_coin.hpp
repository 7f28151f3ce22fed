// The one way in which a run object comes into the world.
#pragma once

#include <optional>

#include "game/game.hpp"

namespace zephra {

struct Placement {
    double x = 0;
    double y = 0;
    int speed = 0;                 // speed step; 0 leaves the object standing
    std::optional<int> group_num;  // its coin cluster; absent keeps the slot's earlier one
    std::optional<int> position;   // the map cell that it came from
    bool is_gravity = false;       // falls straight down in place of moving with the world
};

// Takes the next object of the type's pool, even if that one is still on the screen.
RunObject& startCoin(Game& game, ObjectType type, const Placement& placement);

}  // namespace zephra
