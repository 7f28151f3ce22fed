/*
 * Reads the mission table into records and makes the texts that describe them. Both finders go
 * through first_that, which reads the whole table on each call, so what they return is a snapshot
 * that later database changes do not reach.
 */
#include "game/progression/mission_record.hpp"

#include <algorithm>
#include <cmath>

namespace zephra {

namespace {

// Takes the first match in the order of read_missions. The result holds a copy of the record,
// since the vector is gone when the call ends.
std::optional<MissionRecord> first_that(App& app, auto matches) {
    const auto missions = read_missions(app);
    const auto found = std::ranges::find_if(missions, matches);
    return found == missions.end() ? std::nullopt : std::optional(*found);
}

std::string text_of_mission(const App& app, const MissionRecord& mission, std::string_view kind) {
    // The key is made of the division's text, the kind and the amount without its fraction, so
    // missions of one division with the same whole amount share their texts.
    return app._s(join(text_of(mission.division), kind, std::floor(mission.amount)));
}

}  // namespace

int MissionRecord::percent() const {
    // This test comes first so that an amount of 0 with no progress counts as 100 and never
    // reaches the division. Past both tests the amount is above 0. For example, 1 of 8 is 12.5 and
    // gives 13.
    if (current >= amount) return 100;
    return current <= 0 ? 0 : static_cast<int>(std::lround(current / amount * 100));
}

std::vector<MissionRecord> read_missions(App& app) {
    std::vector<MissionRecord> missions;
    for (const Row& row : app.db.query(
             "SELECT id, division, priority, amount, current, status, reward_type, reward_item_id, reward "
             "FROM mission ORDER BY rowid")) {
        const auto division = parse_id<Division>(row.text("division"));
        const auto status = parse_id<MissionStatus>(row.text("status"));
        if (!division || !status) continue;
        // An unknown reward type does not drop the row, unlike an unknown division or status. A
        // negative reward is read as 0, so that a claim cannot take anything away.
        missions.push_back({.id = row.integer("id"),
                            .division = *division,
                            .priority = row.integer("priority"),
                            .amount = row.number("amount"),
                            .current = row.number("current"),
                            .status = *status,
                            .reward = {.reward_type = parse_id<RewardType>(row.text("reward_type")),
                                       .reward_item_id = row.text("reward_item_id"),
                                       .reward = std::max(0.0, row.number("reward"))}});
    }
    return missions;
}

std::optional<MissionRecord> find_mission(App& app, int id) {
    return first_that(app, [id](const MissionRecord& mission) { return mission.id == id; });
}

std::optional<MissionRecord> find_successor(App& app, const MissionRecord& mission) {
    return first_that(app, [&](const MissionRecord& next) {
        // Goes by place and not by id: after priority 2 comes the row of the same division with
        // priority 3, if the table has one.
        return next.division == mission.division && next.priority == mission.priority + 1;
    });
}

std::string mission_name(const App& app, const MissionRecord& mission) {
    return text_of_mission(app, mission, "_name_");
}

std::string mission_description(const App& app, const MissionRecord& mission) {
    const bool in_hours = mission.division == Division::accrue_playtime;
    // Playtime is counted in seconds but told in whole hours begun and finished: 7300 seconds read
    // as 2, and 7199 still as 1.
    const double progress = in_hours ? std::floor(mission.current / 3600) : mission.current;
    return replace_all(text_of_mission(app, mission, "_description_"), "{current}", number_text(progress));
}

}  // namespace zephra
