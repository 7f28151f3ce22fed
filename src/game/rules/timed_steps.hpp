// Timed steps of the rules. Starting a step again replaces its earlier wait.
#pragma once

#include <string>
#include <utility>

#include "game/game.hpp"

namespace zephra {

inline void restart(Game& game, engine::Timer& handle, Millis delay, engine::Callback step) {
    handle.cancel();
    handle = game.timers.after(delay, std::move(step));
}

// The step waits among the managed timers, so a pause holds it.
inline void restart(Game& game, const std::string& name, Millis delay, engine::Callback step) {
    restart(game, game.ti.managed[name], delay, std::move(step));
}

}  // namespace zephra
