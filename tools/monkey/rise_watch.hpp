// Nothing in the game stops a rise dead but a platform that has closed over the runner's head, so a runner
// that was rising fast and hangs still a frame later, with a solid platform at its head, has been stopped by
// that platform from below.
#pragma once

#include <optional>
#include <string>

#include "game/game.hpp"

namespace monkey {

class RiseWatch {
public:
    /// Looks at every frame of that game from now on, and at no other game.
    void follow(zephra::Game& game);
    /// The first stopped rise since last asked.
    std::optional<std::string> take() { return std::exchange(stopped_, std::nullopt); }

private:
    void look(const zephra::Game& game);

    engine::Listener frames_;
    double last_speed_ = 0;
    std::optional<std::string> stopped_;
};

}  // namespace monkey
