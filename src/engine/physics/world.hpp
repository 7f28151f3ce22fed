#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/display/node_data.hpp"
#include "engine/physics/physics.hpp"

// Private to the engine's physics sources: nothing else sees Box2D.

namespace engine {

inline b2Vec2 to_meters(Vec2 units) {
    return {static_cast<float>(units.x / Physics::units_per_meter),
            static_cast<float>(units.y / Physics::units_per_meter)};
}

inline Vec2 to_units(b2Vec2 meters) {
    return Vec2{meters.x, meters.y} * Physics::units_per_meter;
}

// What the game has asked of a body. The Box2D body follows at once, or in World::settle after the step.
struct BodyData : Pooled {
    World* world = nullptr;
    NodeData* node = nullptr;  // null once the body has been removed
    b2Body* body = nullptr;    // null until it is first settled

    Vec2 offset;            // from the node's position to the body's
    Vec2 node_position;     // as the body last knew it: where it differs now, the game has moved the node
    b2Vec2 position{0, 0};  // the body's own at that time

    BodyOptions options;  // kept up to date
    Vec2 first_velocity;  // these two wait for the Box2D body
    b2Vec2 first_force{0, 0};
    std::shared_ptr<const std::function<void(PreCollision&)>> pre_collision;
    bool unsettled = false;

    bool live() const { return node && options.active; }
    bool solid() const { return live() && !options.sensor; }
};

struct World : b2ContactListener {
    explicit World(Errors& error_sink);

    // Brings the Box2D body in line with a body that was added, switched or removed.
    void settle(BodyData& data);
    void step();

    Errors& errors;
    Listeners<const Contact&> contacts;
    b2World simulation{{0, 0}};
    Pool<BodyData> bodies;
    bool running = true;

private:
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* old_manifold) override;
    bool allows(const BodyData& self, const BodyData& other);

    void create(BodyData& data);
    void enable(BodyData& data, bool enabled);

    std::vector<BodyData*> enabled_;
    std::vector<BodyData*> unsettled_;
};

}  // namespace engine
