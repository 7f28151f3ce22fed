/*
 * Builds the long-lived bodies and sprites of a run and leaves them waiting: walls and sensors as
 * unseen rectangles, rides, props and effects as pictures that are parked, transparent or
 * invisible. Small helpers hold the physics settings that a family shares, and the create
 * functions add sizes, tags and places. What later code needs to reach is stored in the game's
 * elements and sensors, while walls are known by their tags alone. The scene's sprite factory is
 * made first in create_cast(), because add_sprite() draws on it.
 */
#include "game/scene/cast.hpp"

#include "game/scene/geometry.hpp"

namespace zephra {

namespace {

using engine::BodyOptions;
using engine::BodyType;
using engine::Outline;
using engine::Rect;

constexpr double wall_base = 568;  // the screen width that the walls were laid out for

BodyOptions solid(BodyType type, Outline shape = {}) {
    return {.type = type, .shape = shape, .density = 1, .friction = 0, .bounce = 0};
}

// A sensor reports contacts without blocking anything, and with no gravity a dynamic one does not
// fall from where it is put.
BodyOptions floating_sensor() {
    BodyOptions options = solid(BodyType::dynamic);
    options.sensor = true;
    options.gravity_scale = 0;
    return options;
}

engine::Node add_unseen_body(Game& game, Rect area, const BodyOptions& options) {
    // The area is given by its corner and size, but the rectangle is placed by its centre: {738,
    // -320, 30, 770} goes to (753, 65).
    const auto [x, y] = area.center();
    const engine::Node node = game.group_main.add_rect(
        {.x = x, .y = y, .width = area.width, .height = area.height, .visible = false});
    game.physics.add_body(node, options);
    return node;
}

engine::Sprite add_sprite(Game& game, std::string_view set, const engine::SpriteOptions& options) {
    const engine::Sprite sprite = game.group_main.add_sprite(game.sceneSpriteFactory, set, options);
    // Callers' options carry no position, so each sprite from here starts at the parking place,
    // even one that is opaque.
    sprite.move_to(cast_parking);
    return sprite;
}

// Kinematic, so neither gravity nor a collision moves it, and a sensor, so it blocks nobody.
BodyOptions flying_ride(Outline seat) {
    BodyOptions options = solid(BodyType::kinematic, seat);
    options.sensor = true;
    return options;
}

// The post at its front keeps the rider from sliding off.
BodyOptions ground_ride(Outline back, engine::Fixture post) {
    BodyOptions options = solid(BodyType::dynamic, back);
    options.more_fixtures = {post};
    return options;
}

// The body starts inactive, so a waiting ride takes no part in the physics until it is activated.
// The tag carries the Ride, which lets a collision tell which one was touched.
void enlist_ride(Game& game, Ride ride, engine::Sprite sprite, BodyOptions body) {
    body.active = false;
    game.physics.add_body(sprite.set_tag(BodyKind::ride, ride), body);
    game.elements.rides[ride] = sprite;
}

void create_rides(Game& game) {
    const auto add = [&](Ride ride, double scale, const BodyOptions& body) {
        enlist_ride(game, ride, add_sprite(game, text_of(ride), {.scale = scale}), body);
    };
    add(Ride::cloud, 1, flying_ride(Outline::box(-120, -8, 0, 20)));
    add(Ride::rocket, 1.1, flying_ride(Outline::box(-120, -15, 0, 30)));
    // The back's top is at -5 and the post reaches up to -35, so it stands 30 units above the
    // back, at the left end, the way the runner faces.
    add(Ride::dog, 0.7,
        ground_ride(Outline::box(-60, -5, 60, 30), {Outline::box(-60, -35, -50, -5), 10, 0, 0}));
    add(Ride::tuttle, 0.85,
        ground_ride(Outline::box(-60, -20, 60, 30), {Outline::box(-60, -35, -50, -15), 1, 0.2, 0}));

    // The hawk's pictures come from a factory of their own, so add_sprite() cannot make it. It
    // waits at (407, 100), hidden by its alpha and not by parking.
    const engine::Sprite hawk = game.group_main.add_sprite(
        game.engine.sprites.factory({"tran01"}), "tran01_1", {.x = 407, .y = 100, .alpha = 0, .scale = 1.1});
    BodyOptions wings = solid(BodyType::dynamic, Outline::box(-60, -20, 60, 30));
    wings.friction = 0.3;
    enlist_ride(game, Ride::hawk, hawk, wings);
}

engine::Image add_prop(Game& game, const std::string& image, engine::Vec2 size, BodyOptions body) {
    const engine::Image prop = game.group_main.add_image(
        image,
        {.x = cast_parking.x, .y = cast_parking.y, .width = size.x, .height = size.y, .visible = false});
    // These three replace whatever the caller passed; type, shape, filter and gravity stay the
    // caller's choice.
    body.density = 0.5;
    body.friction = 0;
    body.bounce = 0.3;
    game.physics.add_body(prop, body);
    return prop;
}

void create_item_props(Game& game) {
    game.elements.bunsin_tree =
        add_prop(game, "images/divud_tree.png", {52.93, 67.67},
                 {.shape = Outline::box(-10, -10, 10, 30), .filter = ghost_filter, .gravity_scale = 0});
    game.elements.bunsin_tree.set_tag(BodyKind::item);
    game.elements.buddha_hands =
        add_prop(game, "images/buddha_hands.png", {234.5, 108.54},
                 {.type = BodyType::kinematic, .shape = Outline::box(-100, -30, 50, 30)});
}

void create_effects(Game& game) {
    Elements& elements = game.elements;
    elements.ride_eff = add_sprite(game, "ride_eff", {.alpha = 0, .scale = 0.96});
    elements.eff_speed =
        add_sprite(game, "eff_speed", {.alpha = 0, .scale = 1.3, .blend = engine::Blend::add});
    // This one is opaque from the start, so only its parking place keeps it out of sight; the
    // other effects start transparent.
    elements.eff_fung01 = add_sprite(game, "eff_fung01", {.scale = 1.4});
    elements.eff_box_break = game.group_main.add_image(
        "images/item/box_break.png", {.width = 84, .height = 84, .anchor = Anchor::top_right, .alpha = 0});
}

}  // namespace

void create_walls(Game& game) {
    // A wider screen pushes the walls and sensors right by its excess. With an excess of 100, base
    // is 668 and the right wall starts at 838.
    const double base = wall_base + game.excess_width;
    for (const Rect wall : {Rect{base + 170, -320, 30, 770}, Rect{0, H + 130, base + 200, 30}}) {
        add_unseen_body(game, wall, solid(BodyType::fixed)).set_tag(BodyKind::wall);
    }

    const auto add_recycler = [&](Recycler which, double distance) {
        add_unseen_body(game, {base + distance, -320, 50, 640}, floating_sensor())
            .set_tag(BodyKind::wall_right, which);
    };
    // Without excess width the sensors start at 748, 868 and 1968. The tag's Recycler tells a
    // collision which of them an object has reached.
    add_recycler(Recycler::close, 180);
    add_recycler(Recycler::middle, 300);
    add_recycler(Recycler::far, 1400);
}

void create_cast(Game& game) {
    game.sceneSpriteFactory =
        game.engine.sprites.factory({"sheet", "intro_m", "intro_end_m", "eff_fung01", "ride_eff", "eff_speed",
                                     "bigcoin_eff", "nin_button"});
    game.elements.protect = add_sprite(game, "protect_1", {.alpha = 0, .scale = 1.1});
    game.elements.intro_m = add_sprite(game, "intro_m", {.visible = false});
    game.elements.intro_end_m = add_sprite(game, "intro_end_m", {.scale = 0.9, .visible = false});
    create_rides(game);
    create_item_props(game);
    create_effects(game);
}

void create_runner_sensors(Game& game) {
    const auto add = [&](BodyKind name, double width, double height) {
        // The sensors start out parked, so they touch nothing near the runner until they are moved
        // to it.
        const Rect parked{cast_parking.x, cast_parking.y, width, height};
        return add_unseen_body(game, parked, floating_sensor()).set_tag(name);
    };
    game.sensors = {.head = add(BodyKind::head, 70, 10),
                    .foot = add(BodyKind::foot, 70, 7),
                    .foot2 = add(BodyKind::foot2, 30, 15),
                    .body = add(BodyKind::body, 70, 20)};
}

}  // namespace zephra
