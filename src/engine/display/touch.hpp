#pragma once

#include <functional>

#include "engine/core/geometry.hpp"

namespace engine {

enum class Phase { began, moved, ended, cancelled };

// One finger, in screen coordinates.
struct Touch {
    Phase phase = Phase::began;
    Vec2 position;
    Vec2 start;  // where it began; the engine fills this in

    bool began() const { return phase == Phase::began; }
    bool over() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

// Returns true to consume the event, false to let it go on to what lies behind.
using TouchHandler = std::function<bool(const Touch&)>;

}  // namespace engine
