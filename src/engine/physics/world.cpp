/*
 * Runs the Box2D simulation and keeps nodes and bodies in line with each other. A step pushes the
 * positions that the game changed, lets Box2D move the bodies, pulls the results back into the
 * nodes and then settles what was switched, added or removed meanwhile. Box2D calls BeginContact
 * and PreSolve from within the step, and they find their records through the body's user data.
 * enabled_ lists the bodies that take part, unsettled_ those that wait for the step to end.
 */
#include "engine/physics/world.hpp"

#include "engine/core/clock.hpp"

namespace engine {
namespace {

constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

b2BodyType box2d_type(BodyType type) {
    // In the order of BodyType, whose value is the index.
    constexpr b2BodyType types[] = {b2_staticBody, b2_kinematicBody, b2_dynamicBody};
    return types[static_cast<int>(type)];
}

BodyData& data_of(b2Fixture* fixture) {
    // create() stored this address, so a record must stay where it is until its Box2D body is
    // destroyed.
    return *reinterpret_cast<BodyData*>(fixture->GetBody()->GetUserData().pointer);
}

void add_fixture(b2Body& body, const Fixture& fixture, const BodyOptions& options) {
    // Both shapes are declared out here because the definition only points to one, which must last
    // until CreateFixture has copied it.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (fixture.shape.radius > 0) {
        circle.m_radius = static_cast<float>(fixture.shape.radius / Physics::units_per_meter);
        definition.shape = &circle;
    } else {
        // SetAsBox takes half the sides: a box of 60 by 30 units becomes 1 and 0.5 metres.
        const b2Vec2 half = to_meters(fixture.shape.rect.size() / 2);
        box.SetAsBox(half.x, half.y, to_meters(fixture.shape.rect.center()), 0);
        definition.shape = &box;
    }
    definition.density = static_cast<float>(fixture.density);
    definition.friction = static_cast<float>(fixture.friction);
    definition.restitution = static_cast<float>(fixture.bounce);
    definition.isSensor = options.sensor;
    definition.filter.categoryBits = options.filter.category;
    definition.filter.maskBits = options.filter.mask;
    body.CreateFixture(&definition);
}

// Never inside a step: Box2D aborts on a contact that it found as one kind and solves as the other.
void push_sensor_flag(BodyData& data) {
    for (b2Fixture* fixture = data.body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetSensor(data.options.sensor);
    }
}

void push_position(BodyData& data) {
    // Without this, a body that the game has not moved would have its position rounded to a float
    // again and again.
    if (data.node->position == data.node_position) return;
    data.node_position = data.node->position;
    data.position = to_meters(data.node_position + data.offset);
    data.body->SetTransform(data.position, 0);
}

// Axis by axis. What the game set during the step stands, and what the step left alone keeps its exact value
// and is not rounded to a float.
void pull_position(BodyData& data) {
    const b2Vec2 position = data.body->GetPosition();
    if (position == data.position) return;
    const Vec2 simulated = to_units(position) - data.offset;
    // What the node would hold had the game not touched it. Say x was 100, the step moved it to
    // 103 and a handler set it to 200: known is 103, the node keeps 200, and the next push sees
    // the difference and moves the body there.
    const Vec2 known{position.x == data.position.x ? data.node_position.x : simulated.x,
                     position.y == data.position.y ? data.node_position.y : simulated.y};
    const Vec2 set = data.node->position;
    data.node->move_to(
        {set.x == data.node_position.x ? known.x : set.x, set.y == data.node_position.y ? known.y : set.y});
    data.node_position = known;
    data.position = position;
}

}  // namespace

World::World(Errors& error_sink) : errors(error_sink), contacts(error_sink) {
    simulation.SetAllowSleeping(false);
    // Box2D keeps this pointer, as each record keeps its world's, so a World must stay at one
    // address.
    simulation.SetContactListener(this);
}

void World::step() {
    for (BodyData* data : enabled_) push_position(*data);
    simulation.Step(1.0F / frames_per_second, velocity_iterations, position_iterations);
    for (BodyData* data : enabled_) {
        // A body removed during the step is still listed here, but has no node to move.
        if (data->live()) pull_position(*data);
    }
    for (BodyData* data : unsettled_) {
        // Cleared first, because settle may release the record. The world is unlocked by now, so
        // settle adds nothing to the list being walked.
        data->unsettled = false;
        settle(*data);
    }
    unsettled_.clear();
}

void World::settle(BodyData& data) {
    if (simulation.IsLocked()) {
        // Queued once however often it changes; a second entry for a removed body would release
        // its record twice.
        if (!std::exchange(data.unsettled, true)) unsettled_.push_back(&data);
    } else if (data.node) {
        if (!data.body) create(data);
        push_sensor_flag(data);
        enable(data, data.options.active);
    } else {
        // A body added and removed within one step never got a Box2D body.
        if (data.body) {
            // Takes the record off enabled_, which would otherwise keep a pointer to a released
            // record.
            enable(data, false);
            simulation.DestroyBody(data.body);
        }
        bodies.release(data);
    }
}

void World::create(BodyData& data) {
    const BodyOptions& options = data.options;
    data.node_position = data.node->position;
    data.position = to_meters(data.node_position + data.offset);

    b2BodyDef definition;
    definition.type = box2d_type(options.type);
    definition.position = data.position;
    definition.gravityScale = static_cast<float>(options.gravity_scale);
    definition.bullet = options.bullet;
    definition.fixedRotation = true;
    // Created switched off, so that enable() finds a change to make and enters the body in
    // enabled_.
    definition.enabled = false;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&data);
    b2Body& body = *(data.body = simulation.CreateBody(&definition));

    add_fixture(body, {options.shape, options.density, options.friction, options.bounce}, options);
    for (const Fixture& fixture : options.more_fixtures) add_fixture(body, fixture, options);
    // Asked after all fixtures are on: one with a density is enough to give the body a mass.
    if (options.type == BodyType::dynamic && body.GetMass() == 0) {
        // Box2D would leave it hanging in the air, deaf to gravity and to every push.
        const b2MassData one_kilogram{1, {0, 0}, 0};
        body.SetMassData(&one_kilogram);
    }
    body.SetLinearVelocity(to_meters(data.first_velocity));
    body.ApplyForceToCenter(data.first_force, true);
}

void World::enable(BodyData& data, bool enabled) {
    // Also keeps a body from being listed twice.
    if (data.body->IsEnabled() == enabled) return;
    if (enabled) {
        // Steps pass over a body that is switched off, so its node may have moved since.
        push_position(data);
        enabled_.push_back(&data);
    } else {
        std::erase(enabled_, &data);
    }
    data.body->SetEnabled(enabled);
}

void World::BeginContact(b2Contact* contact) {
    const BodyData& a = data_of(contact->GetFixtureA());
    const BodyData& b = data_of(contact->GetFixtureB());
    // An earlier listener or handler in this step may have removed or switched off either body.
    // Box2D reports pairs of fixtures, so bodies with several may be announced more than once.
    if (a.live() && b.live()) contacts.emit({Node{*a.node}, Node{*b.node}});
}

void World::PreSolve(b2Contact* contact, const b2Manifold*) {
    const BodyData& a = data_of(contact->GetFixtureA());
    const BodyData& b = data_of(contact->GetFixtureB());
    // Both handlers are asked before the results are joined, or a refusal by the first would keep
    // the second from being called.
    const bool a_allows = allows(a, b);
    const bool b_allows = allows(b, a);
    // solid() is read after the handlers, which may have changed either body. Box2D enables the
    // contact anew in each step, so a refusal holds for one step only.
    contact->SetEnabled(a_allows && b_allows && a.solid() && b.solid());
}

bool World::allows(const BodyData& self, const BodyData& other) {
    if (!self.pre_collision || !self.live() || !other.live()) return true;
    PreCollision event{Node{*self.node}, Node{*other.node}};
    const auto handler = self.pre_collision;  // it may replace itself
    errors.guard([&] { (*handler)(event); });
    return event.enabled;
}

}  // namespace engine
