// The rows of the table `mission`, and what is said of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "ui/reward.hpp"

namespace zephra {

struct MissionRecord {
    int id = 0;
    Division division{};
    int priority = 0;  // its place in its division's chain
    double amount = 0;
    double current = 0;
    MissionStatus status{};
    Reward reward;

    // From 0 to 100, halves rounded up.
    int percent() const;
};

// In the order in which they were opened. Rows with a division or a status that the game does not know are
// passed over.
std::vector<MissionRecord> read_missions(App& app);
std::optional<MissionRecord> find_mission(App& app, int id);
// The mission that follows this one in its chain, once it has been opened.
std::optional<MissionRecord> find_successor(App& app, const MissionRecord& mission);

std::string mission_name(const App& app, const MissionRecord& mission);
std::string mission_description(const App& app, const MissionRecord& mission);

}  // namespace zephra
