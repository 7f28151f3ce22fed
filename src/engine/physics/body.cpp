/*
 * Reads and changes a body through a handle that may outlive it. The methods look the record up
 * through data(), so once the body is gone reads give empty values and writes do nothing. New
 * values are kept in the record and handed to the Box2D body if there is one, while switching,
 * sensing and removal go through World::settle, which waits while a step runs.
 */
#include "engine/physics/body.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/physics/world.hpp"

namespace engine {

// Box2D would abort on it, a step later and with no word of where it came from.
static void require_finite(Vec2 vector) {
    // One test covers both parts: infinity or NaN in either survives the addition, and opposite
    // infinities add up to NaN.
    if (!std::isfinite(vector.x + vector.y))
        throw std::invalid_argument("a velocity or force is not a number");
}

Body::Body(BodyData& data) : ref_(data) {}

BodyData* Body::data() const {
    BodyData* data = ref_.get();
    // A body removed during a step keeps its record until the step ends; the null node makes its
    // handles count as dead at once.
    return data && data->node ? data : nullptr;
}

Body::operator bool() const {
    return data() != nullptr;
}

Vec2 Body::velocity() const {
    const BodyData* self = data();
    if (!self) return {};
    return self->body ? to_units(self->body->GetLinearVelocity()) : self->first_velocity;
}

Rect Body::bounds() const {
    const BodyData* self = data();
    if (!self) return {};
    const Outline& shape = self->options.shape;
    // Only the main shape counts, not more_fixtures. A circle of radius 5 at (100, 50) gives a 10
    // by 10 square from (95, 45).
    const Rect rect = shape.radius > 0 ? Rect::centered({2 * shape.radius, 2 * shape.radius}) : shape.rect;
    const Vec2 at = self->node->position + self->offset;
    return {rect.x + at.x, rect.y + at.y, rect.width, rect.height};
}

Body Body::set_velocity(Vec2 velocity) const {
    require_finite(velocity);
    if (BodyData* self = data()) {
        self->first_velocity = velocity;
        if (self->body) self->body->SetLinearVelocity(to_meters(velocity));
    }
    return *this;
}

Body Body::apply_force(double x, double y) const {
    require_finite({x, y});
    const b2Vec2 force{static_cast<float>(x), static_cast<float>(y)};
    if (BodyData* self = data()) {
        // Without a Box2D body the forces add up, and World::create applies their sum.
        self->body ? self->body->ApplyForceToCenter(force, true) : self->first_force += force;
    }
    return *this;
}

bool Body::active() const {
    return data() && data()->options.active;
}

bool Body::sensor() const {
    return data() && data()->options.sensor;
}

double Body::gravity_scale() const {
    return data() ? data()->options.gravity_scale : 0;
}

Filter Body::filter() const {
    return data() ? data()->options.filter : Filter{0, 0};
}

Body Body::set_active(bool active) const {
    if (BodyData* self = data()) {
        self->options.active = active;
        self->world->settle(*self);
    }
    return *this;
}

Body Body::set_sensor(bool sensor) const {
    if (BodyData* self = data()) {
        self->options.sensor = sensor;
        self->world->settle(*self);
    }
    return *this;
}

Body Body::set_gravity_scale(double scale) const {
    if (BodyData* self = data()) {
        self->options.gravity_scale = scale;
        if (self->body) self->body->SetGravityScale(static_cast<float>(scale));
    }
    return *this;
}

Body Body::set_bullet(bool bullet) const {
    if (BodyData* self = data()) {
        self->options.bullet = bullet;
        if (self->body) self->body->SetBullet(bullet);
    }
    return *this;
}

Body Body::on_pre_collision(std::function<void(PreCollision&)> handler) const {
    if (BodyData* self = data()) {
        // An empty function is stored as null, so World::allows has only the pointer to test.
        self->pre_collision = handler ? std::make_shared<decltype(handler)>(std::move(handler)) : nullptr;
    }
    return *this;
}

void Body::remove() const {
    if (BodyData* self = data()) {
        // Must come before settle, which takes a null node as the order to destroy the body and
        // release the record.
        self->node = nullptr;
        self->world->settle(*self);
    }
}

}  // namespace engine
