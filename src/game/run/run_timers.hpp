// The timers that belong to a run: they stop with its pause and must not outlive it.
#pragma once

#include <vector>

#include "game/game.hpp"

namespace zephra {

// All but the run clock, which has rules of its own. Drops the finished ones from `ti.managed`.
std::vector<engine::Timer> run_timers(Game& game);

}  // namespace zephra
