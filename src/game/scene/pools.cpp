#include "game/scene/pools.hpp"

#include "game/scene/geometry.hpp"
#include "game/scene/ground_looks.hpp"
#include "game/scene/object_motion.hpp"
#include "game/scene/pool_table.hpp"

namespace zephra {

namespace {

engine::Image add_picture(engine::Group parent, const char* name, engine::Vec2 size) {
    return parent.add_image(join("images/", name, ".png"), {.width = size.x, .height = size.y});
}

engine::Node add_glow(engine::Group parent, double size, double alpha) {
    return add_picture(parent, "glow", {size, size}).set_alpha(alpha).set_blend(engine::Blend::add);
}

// The looks that take a group: those of several pictures, and those whose picture moves or flips on its own.
void fill_group(RunObject& object, engine::Group group, const PoolSpec& spec) {
    const auto add = [&](const char* name) { return add_picture(group, name, spec.size); };
    switch (spec.look) {
        case Look::shuriken:
            object.shuriken = add(spec.image);
            object.shuriken2 = add("enemy/shuriken2").hide();
            break;
        case Look::dung:
            object.dung = add(spec.image);
            object.dung_2 = add("huddle/dung_2").hide();
            object.flower = add("huddle/flower").hide();
            break;
        case Look::subway: object.img = add(spec.image); break;
        case Look::gem:
        case Look::clock:
        case Look::small_clock:
            object.glow =
                spec.look == Look::small_clock ? add_glow(group, 60, 0.6) : add_glow(group, 120, 0.8);
            add(spec.image);
            break;
        default: add(spec.image).set_x_scale(-1);
    }
}

engine::Node build_look(Game& game, RunObject& object, const PoolSpec& spec) {
    const engine::Group world = game.group_main;
    if (spec.look == Look::animated) {
        return object.sprite = world.add_sprite(game.sceneSpriteFactory, text_of(spec.type), {.scale = 0.85});
    }
    if (spec.look == Look::sparkle)
        return add_picture(world, spec.image, spec.size).set_blend(engine::Blend::add);
    if (spec.look == Look::plain || (spec.look == Look::readable && !game.state.reverse)) {
        const engine::Image picture = add_picture(world, spec.image, spec.size);
        if (ground_picture(spec.type, 0)) object.ground = picture;
        return picture;
    }
    const engine::Group group = world.add_group();
    fill_group(object, group, spec);
    return group;
}

bool is_placed_by_its_center(const PoolSpec& spec) {
    return spec.look == Look::gem || spec.look == Look::shuriken || spec.type == ObjectType::big_coin;
}

// A foot that meets a platform from below closes it a moment later, with the runner often still in it. Pushed
// out where it sticks in least, a runner whose feet are nearly through steps up on the platform, but one
// still rising with its head nearer the underside is thrown back down. By the picture's bottom edge alone,
// that is every runner in a tall piece whose head has passed that edge.
bool would_stop_a_rise(const engine::Body runner, const engine::Body platform) {
    const engine::Rect body = runner.bounds();
    const engine::Rect deck = platform.bounds();
    return runner.velocity().y < -level_within_a_step &&
           deck.bottom() - body.top() < body.bottom() - deck.top();
}

// A platform that has let the runner through stays open until the runner comes down on it or it is reused.
void carry_only_from_above(const Game& game, engine::PreCollision& contact) {
    if (contact.other.name<BodyKind>() != BodyKind::divud) return;
    const bool from_below =
        contact.other.y() > contact.self.y() || would_stop_a_rise(contact.other.body(), contact.self.body());
    if (from_below || game.state.ride_type == RideType::fly) {
        contact.self.body().set_sensor(true);
        contact.enabled = false;
    }
}

void give_body(Game& game, engine::Node node, const PoolSpec& spec) {
    engine::BodyOptions options{.shape = spec.shape, .sensor = true, .gravity_scale = 0, .active = false};
    if (spec.name != BodyKind::platform) {
        game.physics.add_body(node, options);
        return;
    }
    options.type = engine::BodyType::kinematic;
    options.density = options.friction = 1;
    options.bounce = 0;
    game.physics.add_body(node, options).on_pre_collision([&game](engine::PreCollision& contact) {
        carry_only_from_above(game, contact);
    });
}

// So that no world waits for the file of its ground.
void prefetch_ground(Game& game, ObjectType type) {
    for (int world = 0; world <= std::ssize(balance.stageSetForLevels); ++world) {
        if (const char* image = ground_picture(type, world))
            game.engine.display.prefetch(join("images/", image, ".png"));
    }
}

void make_pool(Game& game, const PoolSpec& spec) {
    prefetch_ground(game, spec.type);
    for (int slot = 0; slot < spec.slots; ++slot) {
        RunObject object{.name = spec.name, .name2 = spec.type};
        object.node = build_look(game, object, spec);
        // A mirrored picture takes its corner along to the other side.
        const Anchor corner = spec.look == Look::mirrored ? Anchor::bottom_left : Anchor::bottom_right;
        if (!is_placed_by_its_center(spec)) object.node.set_anchor(corner);
        object.node.hide().move_to(pool_parking).set_tag(spec.name, spec.type, slot);
        if (spec.look != Look::sparkle) give_body(game, object.node, spec);
        game.arr.pools[spec.type].slots.push_back(object);
    }
}

}  // namespace

void create_pools(Game& game) {
    for (const PoolSpec& spec : pool_table()) make_pool(game, spec);
}

void park_pool_objects(Game& game) {
    for (const ObjectType type : poolList()) {
        for (RunObject& object : game.arr.pools[type].slots) park_object(game, object);
    }
}

void hide_pool_objects(Game& game) {
    game.timers.next_frame([&game] { park_pool_objects(game); });
    game.elements.pet_shield.set_alpha(0);
}

void order_pool_objects(Game& game) {
    for (const ObjectType type : poolList()) {
        for (const RunObject& object : game.arr.pools[type].slots) object.node.to_front();
    }
    const Elements& elements = game.elements;
    for (const engine::Node node : std::initializer_list<engine::Node>{
             game.runner.run, elements.ride_eff, elements.eff_speed, elements.eff_fung01,
             elements.eff_box_break, elements.buddha_hands}) {
        node.to_front();
    }
}

RunObject* run_object_of(Game& game, engine::Node node) {
    const int slot = node.tag().index;
    if (!node || slot < 0) return nullptr;
    return &game.arr.pools[node.name2<ObjectType>()].slots[slot];
}

}  // namespace zephra
