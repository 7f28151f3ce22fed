// One line of the mission list.
#pragma once

#include <functional>

#include "game/game.hpp"
#include "game/progression/mission_record.hpp"

namespace zephra {

inline constexpr double mission_row_width = 318;
inline constexpr double mission_row_height = 35;

struct MissionRow {
    MissionRecord mission;
    engine::Group group;
    engine::Shape highlight;
    engine::Image marker;
};

struct MissionRowActions {
    std::function<void()> select;
    std::function<void()> claim;
};

// The name, and beside it a gauge, the claim button or the review button.
MissionRow add_mission_row(Game& game, engine::Group list, const MissionRecord& mission,
                           const MissionRowActions& actions);

void mark_mission_row(const MissionRow& row, bool selected);

}  // namespace zephra
