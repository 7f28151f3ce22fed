/*
 * Builds the two circular fields and runs the pair of rings that shrink while `item_magnet` is
 * set. The rings call each other in turn and test that flag at each start, so it must be set
 * before they are pulsed, and clearing it lets the running ring finish.
 */
#include "game/scene/magnet.hpp"

namespace zephra {

namespace {

constexpr auto ring_interval = 500ms;

void size_field(Game& game, engine::Node field, double radius) {
    field.set_size(2 * radius, 2 * radius);
    // The body starts switched off, so a field takes no part in contacts until switch_field()
    // turns it on.
    game.physics.add_body(field, {.shape = engine::Outline::circle(radius),
                                  .density = 0,
                                  .friction = 0,
                                  .bounce = 0,
                                  .gravity_scale = 0,
                                  .active = false});
}

engine::Image add_field(Game& game, Field kind, engine::Vec2 center, double radius) {
    const engine::Image field = game.group_main.add_image(
        "images/mag_guide.png", {.x = center.x, .y = center.y, .alpha = 0, .blend = engine::Blend::add});
    size_field(game, field.set_tag(BodyKind::shield, kind), radius);
    return field;
}

// The other ring sets out when this one is half way.
void shrink_ring(Game& game, engine::Node ring, engine::Node other) {
    // Stops the chain for both rings, since each start comes from the other ring's half way.
    if (!game.state.item_magnet) return;
    game.tweens.cancel(ring);
    ring.set_scale(1).set_alpha(0);
    const auto half_way = [&game, ring, other] {
        game.tweens.to(
            ring, {.alpha = 1, .scale = 0.1, .time = ring_interval, .then = [ring] { ring.set_alpha(0); }});
        shrink_ring(game, other, ring);
    };
    // A ring takes two halves of 500 ms, from scale 1 to 0.55 and on to 0.1, so a new one sets out
    // every 500 ms.
    game.tweens.to(ring, {.alpha = 0.5, .scale = 0.55, .time = ring_interval, .then = half_way});
}

}  // namespace

void create_fields(Game& game) {
    game.elements.sprite_anti = add_field(game, Field::magnet, {game.W - 65, 255}, balance.magnetRangeBase);
    game.elements.magnet_dasic = add_field(game, Field::dasic, {520, 220}, 200);
}

void switch_field(engine::Node field, bool on) {
    field.body().set_sensor(on).set_active(on);
}

void pulse_magnet_rings(Game& game) {
    // A ring left from the last magnet would start a second rhythm.
    game.tweens.cancel(game.elements.sprite_magnet_1.set_alpha(0));
    shrink_ring(game, game.elements.sprite_magnet_2, game.elements.sprite_magnet_1);
}

void end_item_magnet(Game& game) {
    game.state.item_magnet = false;
    switch_field(game.elements.sprite_anti, false);
}

void set_magnet_range(Game& game, int level) {
    game.skillLevels[Skill::magnet_range] = level;
    // Level 1 gives the base radius and level 3 adds two steps of the rate. The picture is resized
    // along with the body.
    size_field(game, game.elements.sprite_anti,
               balance.magnetRangeBase + (level - 1) * balance.magnetRangeRate);
}

}  // namespace zephra
