#pragma once

#include "game/game.hpp"
#include "harness/rig.hpp"

namespace harness {

/// The whole real game on a `Rig`.
class Harness : public Rig {
public:
    /// Returns with the logo on the screen. Throws what start-up throws.
    void start() override;
    /// Good until the next start.
    zephra::Game& game() { return game_.value(); }

private:
    std::optional<zephra::Game> game_;
};

}  // namespace harness
