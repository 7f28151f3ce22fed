// A delay that belongs to an object on the field.
#pragma once

#include <utility>

#include "app/app.hpp"

namespace zephra {

// Unlike a timer, it stands still while the run is paused and never fires once the object is gone.
inline engine::Tween wait_on(App& app, engine::Node owner, Millis time, engine::Callback then) {
    return app.tweens.to(owner, {.time = time, .then = std::move(then)});
}

}  // namespace zephra
