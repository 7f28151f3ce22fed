#pragma once

#include <memory>
#include <vector>

#include "engine/core/listeners.hpp"
#include "engine/display/node.hpp"

namespace engine {

struct World;

enum class BodyType { fixed, kinematic, dynamic };  // fixed is Box2D's static

// A body's shape, in the units of its node's parent: the node's scale, mirroring and rotation do not touch
// it. Left empty, it is the node's own rectangle.
struct Outline {
    Rect rect;
    double radius = 0;

    static constexpr Outline box(double left, double top, double right, double bottom) {
        return {.rect = Rect::from_edges(left, top, right, bottom)};
    }
    static constexpr Outline circle(double radius) { return {.radius = radius}; }
};

struct Fixture {
    Outline shape;
    double density = 0.01;
    double friction = 0.3;
    double bounce = 0.2;
};

// The point that the shapes are measured from.
enum class About {
    center,     // where a picture's centre, or a group's or sprite's origin, is drawn when the body is added
    reference,  // the node's x and y
};

struct BodyOptions {
    BodyType type = BodyType::dynamic;
    Outline shape;
    double density = Fixture{}.density;  // a dynamic body of no density weighs 1 kg
    double friction = Fixture{}.friction;
    double bounce = Fixture{}.bounce;
    bool sensor = false;
    Filter filter;
    double gravity_scale = 1;
    bool active = true;
    bool bullet = false;
    About about = About::center;
    std::vector<Fixture> more_fixtures;
};

// Two bodies have begun to touch. They come in either order, with their velocities from before the impact.
struct Contact {
    Node a;
    Node b;
};

struct PreCollision {
    Node self;
    Node other;
    bool enabled = true;  // clear it to let them pass through each other for this step
};

// Bodies never sleep and never turn. Sensors report each other, but of two bodies one must be dynamic. All
// bodies share one space, whatever their nodes' parents are and however those are moved.
class Physics {
public:
    static constexpr double units_per_meter = 30;

    explicit Physics(Errors& errors);
    ~Physics();

    // Replaces the body that the node had. Set the node's anchor and scale first.
    Body add_body(Node node, const BodyOptions& options);

    // The contacts of a body that was switched off or removed earlier in the same step are dropped.
    Listener on_contact(std::function<void(const Contact&)> listener);

    void set_gravity(double x, double y);  // metres a second squared; none at first
    void start();                          // it runs from the beginning
    void pause();
    bool running() const;

    std::size_t body_count() const;
    void step();
    // For measuring the simulation by itself.
    World& world() { return *world_; }

private:
    std::unique_ptr<World> world_;
};

}  // namespace engine
