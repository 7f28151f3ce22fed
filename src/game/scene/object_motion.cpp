/*
 * Runs the looping motions of pooled objects and ends them before a slot is used again. The loops
 * are chains of tweens or timers that start themselves anew while a flag on the object is set, so
 * the flag must be set before the call. Parking and flinging both go through stop_motion().
 */
#include "game/scene/object_motion.hpp"

#include "game/scene/geometry.hpp"

namespace zephra {

namespace {

constexpr auto shake_time = 150ms;

void spin(Game& game, RunObject& object, engine::Node part, Millis turn) {
    part.set_rotation(0);
    const auto again = [&game, &object, part, turn] {
        // Tested after a full turn, where 360 and the 0 it restarts from look the same.
        if (object.move) spin(game, object, part, turn);
    };
    game.tweens.to(part, {.rotation = 360, .time = turn, .then = again});
}

void swap_blades(const RunObject& shuriken) {
    const bool first = shuriken.shuriken.visible();
    shuriken.shuriken.set_visible(!first);
    shuriken.shuriken2.set_visible(first);
}

}  // namespace

void stop_motion(Game& game, RunObject& object) {
    object.move = object.is_move = object.is_active = object.magnet = false;
    object.blink_timer.cancel();
    object.magnet_timer.cancel();
    // Glow and picture exist for some looks and not for others, so empty ones are skipped.
    for (const engine::Node part : {object.node, object.glow, object.img}) {
        if (part) game.tweens.cancel(part);
    }
    object.node.set_rotation(0).set_alpha(1);
    object.img.set_x(0);
    object.sprite.pause();
    object.body().set_gravity_scale(0);
}

void park_object(Game& game, RunObject& object) {
    stop_motion(game, object);
    object.body().set_active(false).set_velocity(0, 0);
    object.node.hide().move_to(pool_parking);
}

void fling_object(Game& game, RunObject& object) {
    // Has to come before the tween below, because it cancels all tweens of the node.
    stop_motion(game, object);
    object.body().set_active(false);
    game.tweens.to(object.node,
                   {.alpha = 0, .rotation = 360, .time = 200ms, .then = [&] { park_object(game, object); }});
}

void rotation_shuriken(Game& game, RunObject& shuriken) {
    spin(game, shuriken, shuriken.node, 500ms);
}

void rotation_glow(Game& game, RunObject& object) {
    spin(game, object, object.glow, 3000ms);
}

void blink_obj(Game& game, RunObject& shuriken, int steps) {
    // A call with 10 steps swaps the blades 9 times, 100 ms apart. An even count of steps
    // therefore ends on the other picture, an odd one on the picture it began with.
    if (!shuriken.is_active || steps <= 1) return;
    swap_blades(shuriken);
    shuriken.blink_timer = game.timers.after(100ms, [&, steps] { blink_obj(game, shuriken, steps - 1); });
}

void move_object_subway(Game& game, RunObject& car) {
    if (!car.move) return;
    const auto again = [&] { move_object_subway(game, car); };
    if (game.random.between(1, 2) == 1) {
        const double y = car.node.y();
        game.tweens.to(car.node, {.y = y + 5, .time = shake_time});
        game.tweens.to(car.node, {.y = y, .delay = shake_time, .time = shake_time, .then = again});
    } else {
        // Moves the picture inside its group, so the car's node keeps its x; the other branch
        // moves the whole node.
        game.tweens.to(car.img, {.x = 3, .time = shake_time});
        game.tweens.to(car.img, {.x = 0, .delay = shake_time, .time = shake_time, .then = again});
    }
}

}  // namespace zephra
