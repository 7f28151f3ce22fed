#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/geometry.hpp"
#include "engine/core/pool.hpp"

namespace engine {

struct BodyData;
struct PreCollision;

// Two bodies touch only when each one's category meets the other's mask.
struct Filter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xffff;

    bool operator==(const Filter&) const = default;
};

// A checked handle, null by default and inert once the body is gone. A body is moved by moving its node.
// Everything may be called inside a contact: the new value shows at once, and what the simulation cannot take
// in the middle of a step is applied when the step ends.
class Body {
public:
    Body() = default;
    explicit Body(BodyData& data);

    explicit operator bool() const;
    bool operator==(const Body&) const = default;

    Vec2 velocity() const;  // units a second
    // Where its first shape lies now, in its node's parent's units: a circle by its square.
    Rect bounds() const;
    Body set_velocity(double x, double y) const { return set_velocity({x, y}); }
    Body set_velocity(Vec2 velocity) const;
    Body apply_force(double x, double y) const;  // in newtons, for one step

    // An inactive body neither moves nor touches, but keeps its velocity.
    bool active() const;
    bool sensor() const;
    double gravity_scale() const;
    Filter filter() const;
    Body set_active(bool active) const;
    Body set_sensor(bool sensor) const;  // all of its fixtures
    Body set_gravity_scale(double scale) const;
    Body set_bullet(bool bullet) const;

    // Called in every step in which it touches another body and neither is a sensor, before they are pushed
    // apart.
    Body on_pre_collision(std::function<void(PreCollision&)> handler) const;

    void remove() const;  // the node stays

private:
    BodyData* data() const;

    Ref<BodyData> ref_;
};

}  // namespace engine
