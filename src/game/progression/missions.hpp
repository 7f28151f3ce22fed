// Counting towards missions and claiming their rewards.
#pragma once

#include <optional>

#include "game/game.hpp"

namespace zephra {

// Returns the mission that this completed. May run inside a transaction: the toast waits for the commit.
std::optional<CompletedMission> update_mission(Game& game, Division division, double value,
                                               bool toast = false);

// Pays a complete mission and opens the next of its chain. False, and nothing done, for any other.
bool claim_mission(Game& game, int id);

}  // namespace zephra
