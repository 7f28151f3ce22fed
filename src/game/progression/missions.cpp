/*
 * Carries missions from progress to payout. update_mission brings the division's counter in the
 * player row up to date and writes the result into the running missions of that division,
 * completing those that reach their amount. claim_mission ends a complete mission, opens the next
 * of its chain and pays the reward. Each makes its changes in one transaction, and follow-ups such
 * as toasts are left to after_commit.
 */
#include "game/progression/missions.hpp"

#include "app/storage/inventory.hpp"
#include "app/storage/saving.hpp"
#include "app/storage/settings_file.hpp"
#include "app/wallet.hpp"
#include "game/lobby/character_shop.hpp"
#include "game/progression/mission_record.hpp"
#include "game/run/stars.hpp"
#include "game/scene/toast.hpp"

namespace zephra {

namespace {

enum class Rule { summed, kept_if_higher, direct };

// Where in the player row a division keeps its count. A direct one has only the last run's value.
struct Counter {
    Rule rule = Rule::direct;
    std::string_view column;
};

// The entries stand in the order of Division's values, so moving one would make a division count
// in another's column. The names go into the SQL text as they are and have to match columns of the
// table user.
constexpr ById<Division, Counter> counters{{{
    {Rule::summed, "accrue_playtime"},
    {Rule::summed, "accrue_distance"},
    {Rule::summed, "accrue_score"},
    {Rule::summed, "accrue_gold"},
    {Rule::summed, "accrue_zephra_time"},
    {Rule::summed, "accrue_gold_use"},
    {Rule::summed, "accrue_gem_use"},
    {Rule::summed, "accrue_gacha_use"},
    {Rule::kept_if_higher, "high_pet_level"},
    {Rule::kept_if_higher, "level"},
    {Rule::kept_if_higher, "stage_num"},
    {Rule::kept_if_higher, "high_zephra_time"},
    {},  // distance
    {},  // score
    {},  // gold
    {},  // review
}}};

double count_of(Game& game, Division division) {
    const Counter& counter = counters[division];
    // A direct division has no column to query. Its next mission therefore starts from 0.
    if (counter.rule == Rule::direct) return 0;
    // Relies on the player row being there, as the first row of the result is read without a test.
    return game.db.query(join("SELECT ", counter.column, " FROM user")).at(0).number(counter.column);
}

// Returns the division's progress.
double count(Game& game, Division division, double value) {
    const Counter& counter = counters[division];
    if (counter.rule == Rule::direct) return value;
    const double before = count_of(game, division);
    // With 40 stored and a value of 25, a summed counter becomes 65, while one kept if higher
    // stays at 40.
    const double after = counter.rule == Rule::summed ? before + value : std::max(before, value);
    update_user(game, join(counter.column, " = :count"), {{"count", after}});
    return after;
}

std::optional<CompletedMission> advance(Game& game, Division division, double progress) {
    // Only running missions are touched, so a complete or ended one is neither changed nor
    // reported again. Adding 0 makes SQLite compare numbers even if the amount is stored as text,
    // where '9' would rank above '10'.
    const auto reached = game.db.query(
        "UPDATE mission SET current = :progress, status = iif(:progress >= amount + 0, 'complete', 'ing') "
        "WHERE division = :division AND status = 'ing' RETURNING id, status",
        {{"progress", progress}, {"division", text_of(division)}});
    for (const Row& row : reached) {
        // RETURNING gives the new status of every updated row, including those that only moved on.
        // The first completed one is reported.
        if (row.text("status") != text_of(MissionStatus::complete)) continue;
        const MissionRecord mission = find_mission(game, row.integer("id")).value();
        return CompletedMission{mission.id, mission_name(game, mission), mission.reward};
    }
    return std::nullopt;
}

// Copies the mission with the next priority from mission_list, already set to the division's
// present count: if the counter stands at 60 and the next amount is 50, it opens as complete and
// can be claimed at once. At the end of a chain the SELECT finds nothing and no row is added. OR
// IGNORE skips a row that would break a uniqueness constraint and lets the transaction go on.
void open_successor(Game& game, const MissionRecord& mission) {
    game.db.run(R"(
        INSERT OR IGNORE INTO mission (
            id, division, type, start_date, end_date, name, description, amount, stage, item_id, object_id,
            reward_type, reward_item_id, reward, mission_score, priority, status, current, status_reward)
        SELECT
            id, division, type, start_date, end_date, name, description, amount, stage, item_id, object_id,
            reward_type, reward_item_id, reward, mission_score, priority,
            iif(:current >= amount + 0, 'complete', 'ing'), :current, 'ready'
        FROM mission_list WHERE division = :division AND priority = :priority)",
                {{"current", count_of(game, mission.division)},
                 {"division", text_of(mission.division)},
                 {"priority", mission.priority + 1}});
    // The texts are built from the record, so the new row has to be inserted and read back before
    // its name and description can be written.
    if (const auto next = find_successor(game, mission)) {
        game.db.run("UPDATE mission SET name = :name, description = :description WHERE id = :id",
                    {{"name", mission_name(game, *next)},
                     {"description", mission_description(game, *next)},
                     {"id", next->id}});
    }
}

void pay(Game& game, const Reward& reward) {
    // Both parses are tried whatever the reward type, and the branches below test the one they
    // need. An item or character reward whose id does not parse matches no branch.
    const auto item = parse_id<RunItem>(reward.reward_item_id);
    const auto character = parse_id<Character>(reward.reward_item_id);

    if (reward.reward_type == RewardType::gold) {
        change_wallet(game, {.gold = reward.reward});
    } else if (reward.reward_type == RewardType::ok) {
        change_wallet(game, {.gem = reward.reward});
    } else if (reward.reward_type == RewardType::star) {
        add_bought_stars(game, to_count(reward.reward));
        // Waits for the commit, so that the display is not refreshed from stars that could still
        // be rolled back.
        game.db.after_commit([&game] { refresh_stars(game); });
    } else if (reward.reward_type == RewardType::item && item) {
        store_items(game, *item, to_count(reward.reward));
        game.db.after_commit([&game] { saveData(game); });
    } else if (reward.is_character() && character) {
        store_character(game, *character);
        // The callback can run after this function has returned, so it takes the character by
        // value.
        game.db.after_commit([&game, id = *character] { purchase_character(game, id, false); });
    }
}

}  // namespace

std::optional<CompletedMission> update_mission(Game& game, Division division, double value, bool toast) {
    std::optional<CompletedMission> completed;
    // The counter is written first, as advance needs the progress that count returns. One
    // transaction holds both, so the player row and the mission cannot drift apart.
    transact(game, [&] { completed = advance(game, division, count(game, division, value)); });
    if (completed && toast) {
        // The text is made now and kept in the closure because completed is a local, and an
        // enclosing transaction may commit after this call.
        game.db.after_commit(
            [&game, text = game._s("mission_complete", completed->name)] { popup(game, text); });
    }
    return completed;
}

bool claim_mission(Game& game, int id) {
    const auto mission = find_mission(game, id);
    if (!mission || mission->status != MissionStatus::complete) return false;
    transact(game, [&] {
        // From here on a second claim of this id fails the status test above. Sharing the
        // transaction with the payment ties the two together, so a mission is not ended without
        // its reward.
        game.db.run("UPDATE mission SET status = 'ended' WHERE id = :id", {{"id", id}});
        open_successor(game, *mission);
        pay(game, mission->reward);
    });
    return true;
}

}  // namespace zephra
