/*
 * Declares the JSON snapshot of a game through forward declarations alone.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zephra {
struct Game;
}

namespace drive {

nlohmann::json describe_state(const zephra::Game& game);

}  // namespace drive
