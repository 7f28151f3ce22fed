// Timed steps of the rules.
#pragma once

#include <string>
#include <utility>

#include "game/game.hpp"

namespace zephra {

// Starting a step again replaces its earlier wait.
inline void restart(Game& game, engine::Timer& handle, Millis delay, engine::Callback step) {
    handle.cancel();
    handle = game.timers.after(delay, std::move(step));
}

// The step waits among the managed timers, so a pause holds it.
inline void restart(Game& game, const std::string& name, Millis delay, engine::Callback step) {
    restart(game, game.ti.managed[name], delay, std::move(step));
}

// A delay that belongs to an object on the field. It stands still while the run is paused, and never fires
// once the object is gone.
inline engine::Tween wait_on(App& app, engine::Node owner, Millis time, engine::Callback then) {
    return app.tweens.to(owner, {.time = time, .then = std::move(then)});
}

}  // namespace zephra
