/*
 * Checks and completes the options of a new body, fills a record from the world's pool and lets
 * World::settle build the Box2D side. The other methods pass straight on to the World, which
 * step() advances only while it is running.
 */
#include "engine/physics/physics.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/world.hpp"

namespace engine {

static bool has_area(const Outline& shape) {
    constexpr double thinnest = 0.1;  // Box2D aborts on a shape that is next to nothing
    return shape.radius > 0 || (shape.rect.width >= thinnest && shape.rect.height >= thinnest);
}

Physics::Physics(Errors& errors) : world_(std::make_unique<World>(errors)) {}

Physics::~Physics() = default;

Body Physics::add_body(Node node, const BodyOptions& options) {
    NodeData* owner = node.data();
    if (!owner) return {};

    // With a zero position, the origin of to_parent is the distance from the node's position to
    // the body's.
    const Vec2 offset = options.about == About::center ? owner->to_parent({}).origin : Vec2{};
    Outline shape = options.shape;
    if (shape.radius == 0 && shape.rect == Rect{}) {
        // Shifted back by the offset, so that the node's rectangle is measured from the same point
        // as a given shape.
        shape.rect = owner->to_parent(Vec2{} - offset).bounds(owner->extent());
    }
    // Checked before the old body is removed: a throw leaves the node with the body it had.
    if (!has_area(shape) || !std::ranges::all_of(options.more_fixtures, has_area, &Fixture::shape)) {
        throw std::invalid_argument("a body's shape has no area");
    }

    owner->body.remove();
    BodyData& data = world_->bodies.acquire();
    data.world = world_.get();
    data.node = owner;
    data.offset = offset;
    data.options = options;
    data.options.shape = shape;
    // Needs the fields above, since it may create the Box2D body from them right away.
    world_->settle(data);
    return owner->body = Body{data};
}

Listener Physics::on_contact(std::function<void(const Contact&)> listener) {
    return world_->contacts.add(std::move(listener));
}

void Physics::set_gravity(double x, double y) {
    world_->simulation.SetGravity({static_cast<float>(x), static_cast<float>(y)});
}

void Physics::start() {
    world_->running = true;
}

void Physics::pause() {
    world_->running = false;
}

bool Physics::running() const {
    return world_->running;
}

std::size_t Physics::body_count() const {
    return world_->bodies.size();
}

void Physics::step() {
    if (running()) world_->step();
}

}  // namespace engine
