/*
 * Spawns one run object for each velocity of a throw, lets it fly under gravity for the flight
 * time and then switches it to a weightless drift.
 */
#include "game/rules/pet_throws.hpp"

#include "game/rules/timed_steps.hpp"
#include "game/scene/start_coin.hpp"

namespace zephra {

void throw_objects(Game& game, const Throw& what, engine::Vec2 from) {
    for (const engine::Vec2 velocity : what.velocities) {
        RunObject& object = startCoin(game, what.type, {.x = from.x, .y = from.y});
        object.is_single = what.is_single;
        const engine::Body body = object.body().set_gravity_scale(1).set_velocity(velocity);
        if (what.fades_in) game.tweens.to(object.node.set_alpha(0), {.alpha = 1, .time = 150ms});

        // The callback copies the body and the drift, since `what` may be gone when it runs.
        wait_on(game, object.node, what.flight,
                [body, drift = what.drift] { body.set_gravity_scale(0).set_velocity(drift); });
    }
}

}  // namespace zephra
