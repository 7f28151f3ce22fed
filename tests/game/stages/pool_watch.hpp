// Catches a pool that hands out an object which the player can still see: it would vanish from one place and
// appear in another.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/game.hpp"

namespace zephra {

class PoolWatch {
public:
    // After every frame of a run.
    void look(Game& game);

    // One line for each object that was taken while on the screen.
    const std::vector<std::string>& faults() const { return faults_; }

private:
    struct Slot {
        bool on_screen = false;
        std::optional<int> position;
        double x = 0;
    };
    struct Ring {
        std::size_t idx = 0;
        std::vector<Slot> slots;
    };

    std::map<ObjectType, Ring> rings_;
    std::vector<std::string> faults_;
};

}  // namespace zephra
