#include "game/scene/start_coin.hpp"

#include "game/scene/ground_looks.hpp"
#include "game/scene/knife_warnings.hpp"
#include "game/scene/object_motion.hpp"

namespace zephra {

namespace {

constexpr double step_speed = 100;  // units a second
constexpr double drop_speed = 200;
constexpr auto sparkle_time = 150ms;

RunObject& take_next(ObjectPool& pool) {
    pool.idx = (pool.idx + 1) % pool.slots.size();
    return pool.slots[pool.idx];
}

void place(RunObject& object, const Placement& placement) {
    object.speed = placement.speed;
    object.group_num = placement.group_num.value_or(object.group_num);
    object.position = placement.position;
    object.is_gravity = placement.is_gravity;
    object.is_single = false;
    object.node.move_to(placement.x, placement.y).show();
}

// A piece of ground is drawn in the look of the world of the stage that it comes from, and keeps that look
// while it crosses into the next world.
void dress(const Game& game, const RunObject& object) {
    if (!object.ground) return;
    const int world = world_of_stage(game.state.current_stage);
    const std::string path = join("images/", ground_picture(object.name2, world), ".png");
    if (object.ground.path() != path) object.ground.set_picture(path);
}

// A sparkle has no body, so a tween carries it along with the world. At its brightest it starts its echo.
void sparkle(Game& game, const RunObject& object, std::optional<ObjectType> echo) {
    const engine::Node node = object.node;
    const double drift = object.speed * step_speed * (sparkle_time / 1.0s);
    const auto fade_out = [&game, node, drift, echo] {
        if (echo) startCoin(game, *echo, {.x = node.x(), .y = node.y(), .speed = game.speed_step});
        game.tweens.to(node, {.x = node.x() + drift, .alpha = 0, .time = sparkle_time});
    };
    node.set_alpha(0).to_front();
    game.tweens.to(node, {.x = node.x() + drift, .alpha = 1, .time = sparkle_time, .then = fade_out});
}

void lie_in_wait(Game& game, RunObject& knife) {
    knife.body().set_active(false).set_velocity(0, 0);
    if (!game.state.game_over) warn_of_knife(game, knife);
}

void drop(Game& game, RunObject& object) {
    object.body().set_active(true).set_velocity(0, drop_speed);
    rotation_glow(game, object);
}

// Each of these acts only on the types that have the part.
void travel(Game& game, RunObject& object) {
    object.body().set_active(true).set_velocity(object.speed * step_speed, 0);
    if (object.name == BodyKind::platform) object.body().set_sensor(false);
    object.sprite.play();
    object.dung.show();
    object.dung_2.hide();
    object.flower.hide();

    object.move = object.glow || object.shuriken || object.img;
    if (object.glow) rotation_glow(game, object);
    if (object.img) move_object_subway(game, object);
    if (object.shuriken) {
        object.is_active = true;
        blink_obj(game, object, 20);
        rotation_shuriken(game, object);
    }
}

void set_going(Game& game, RunObject& object) {
    switch (object.name2) {
        case ObjectType::coin_eff1: return sparkle(game, object, ObjectType::coin_eff2);
        case ObjectType::gem_eff1: return sparkle(game, object, ObjectType::gem_eff2);
        case ObjectType::coin_eff2:
        case ObjectType::gem_eff2: return sparkle(game, object, std::nullopt);
        case ObjectType::knife: return lie_in_wait(game, object);
        default: return object.is_gravity ? drop(game, object) : travel(game, object);
    }
}

}  // namespace

RunObject& startCoin(Game& game, ObjectType type, const Placement& placement) {
    RunObject& object = take_next(game.arr.pools[type]);
    stop_motion(game, object);
    place(object, placement);
    dress(game, object);
    set_going(game, object);
    return object;
}

}  // namespace zephra
