#include "game/rules/collision.hpp"

#include "game/rules/contact_rules.hpp"
#include "game/rules/ground_rides.hpp"
#include "game/rules/pet_contacts.hpp"
#include "game/rules/rides.hpp"
#include "game/rules/wires.hpp"
#include "game/scene/object_motion.hpp"
#include "game/scene/pools.hpp"

namespace zephra {

namespace {

using engine::Node;
using enum BodyKind;

// The two bodies come in the order in which the pair names them.
using Rule = void (*)(Game& game, Node first, Node second);

struct Pair {
    BodyKind first;
    BodyKind second;
    Rule rule;
};

// These three fit a rule to the table by what it needs to know. A rule about a run object passes over a
// first body that belongs to no pool, such as the decoy.
template <void (*rule)(Game&)>
void plain(Game& game, Node, Node) {
    rule(game);
}

template <void (*rule)(Game&, RunObject&, Node)>
void object_and_body(Game& game, Node first, Node second) {
    if (RunObject* object = run_object_of(game, first)) rule(game, *object, second);
}

template <void (*rule)(Game&, RunObject&)>
void object(Game& game, Node first, Node) {
    if (RunObject* object = run_object_of(game, first)) rule(game, *object);
}

void pet_meets_coin(Game& game, RunObject& object, Node collector) {
    pet_collects_coin(game, object, collector.name2<Pet>());
}

void field_meets_enemy(Game& game, RunObject& object, Node field) {
    if (field.name2<Field>() == Field::dasic) fling_object(game, object);
}

void foot_meets_ride(Game& game, Node carrier, Node) {
    board_ride(game, carrier.name2<Ride>());
}

void pass_recycler(Game& game, RunObject& object, Node sensor) {
    recycle(game, object, sensor.name2<Recycler>());
}

// Stands for every kind of body.
constexpr BodyKind any = none;

constexpr Pair pairs[] = {
    {coin, divud, object<collect_coin>},
    {coin, ride, object<collect_coin>},
    {coin, pet, object_and_body<pet_meets_coin>},
    {coin, shield, object_and_body<pull_coin>},
    {item, divud, object<take_item>},

    {enemy, shield, object_and_body<field_meets_enemy>},
    {enemy, divud, object<meet_enemy>},
    {huddle, foot2, object<meet_obstacle>},
    {wall, divud, plain<fall_into_pit>},

    {tang, body, object<bounce_off>},
    {line, body, object<catch_wire>},
    {ride, foot, foot_meets_ride},

    {platform, ride, object_and_body<ride_meets_platform>},
    {platform, foot, object<foot_meets_platform>},
    {platform, head, object<head_meets_platform>},
    {platform, divud, object<land>},

    {enemy, pet, object<pet_meets_enemy>},
    {huddle, pet, object<pet_meets_obstacle>},
    {divud, pet, plain<pet_meets_runner>},
    {platform, pet, plain<pet_lands_on_platform>},
    {head, pet, plain<pet_lands_on_head>},
    {wall, pet, plain<pet_falls_into_pit>},

    // Only run objects are recycled: never the runner, its sensors, its pet or its ride.
    {any, wall_right, object_and_body<pass_recycler>},
};

bool matches(const Pair& pair, Node first, Node second) {
    return pair.second == second.name<BodyKind>() &&
           (pair.first == any || pair.first == first.name<BodyKind>());
}

void onCollision(Game& game, const engine::Contact& contact) {
    for (const Pair& pair : pairs) {
        if (matches(pair, contact.a, contact.b)) return pair.rule(game, contact.a, contact.b);
        if (matches(pair, contact.b, contact.a)) return pair.rule(game, contact.b, contact.a);
    }
}

}  // namespace

void start_collisions(Game& game) {
    stop_collisions(game);
    game.contact_listener =
        game.physics.on_contact([&game](const engine::Contact& contact) { onCollision(game, contact); });
}

void stop_collisions(Game& game) {
    game.contact_listener.remove();
}

}  // namespace zephra
