// What holds whatever the player does. Each check throws a `Fault`.
#pragma once

#include "monkey/outing.hpp"

namespace monkey {

/// How many of each the engine holds.
struct Census {
    std::size_t nodes = 0, timers = 0, tweens = 0, bodies = 0;

    static Census of(const engine::Engine& engine);
    void raise_to(const Census& other);
    std::string text() const;
};

/// Between any two frames: no error, the same belongings on the screen, in memory and in the saves, no rise
/// stopped by a platform from below, and neither screens nor objects piling up.
void check_always(Outing& outing);
/// In a lobby that has been left alone for a while: nothing of a run or a popup lingers.
void check_lobby(Outing& outing);

}  // namespace monkey
