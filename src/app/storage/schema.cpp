#include "app/storage/schema.hpp"

#include "app/storage/mission_list.hpp"
#include "app/storage/table_layout.hpp"
#include "app/text.hpp"

namespace zephra {

namespace {

// clang-format off
constexpr std::string_view user_columns[] = {
    "id", "highscore", "gold", "gem", "ticket", "level", "exp", "equip_character", "equip_pet", "stage_num",
    "start_time", "use_star", "plus_star", "play_time", "is_review", "tutorial",
    "skill_max_time", "skill_bonus_gold", "skill_bonus_score", "skill_fever_time", "skill_magnet_time",
    "skill_magnet_range", "skill_decrease_damage", "skill_training", "last_game_date",
    "accrue_playtime", "accrue_distance", "accrue_score", "accrue_zephra_time", "accrue_gold",
    "accrue_gold_use", "accrue_gem_use", "accrue_gacha_use", "high_pet_level", "high_zephra_time",
    "version", "reg_date"};

// The other columns are reserved, and NULL: the game reads them nowhere, and no pet is equipped.
constexpr Seed new_player[] = {
    {"id", "1"}, {"highscore", "0"}, {"gold", "1000"}, {"gem", "10"}, {"level", "1"}, {"stage_num", "0"},
    {"start_time", "0"}, {"use_star", "0"}, {"plus_star", "0"}, {"play_time", "0"},
    {"skill_max_time", "1"}, {"skill_bonus_gold", "1"}, {"skill_bonus_score", "1"}, {"skill_fever_time", "1"},
    {"skill_magnet_time", "1"}, {"skill_magnet_range", "1"}, {"skill_decrease_damage", "1"},
    {"skill_training", "1"},
    {"accrue_playtime", "0"}, {"accrue_distance", "0"}, {"accrue_score", "0"}, {"accrue_zephra_time", "0"},
    {"accrue_gold", "0"}, {"accrue_gold_use", "0"}, {"accrue_gem_use", "0"}, {"accrue_gacha_use", "0"},
    {"high_pet_level", "0"}, {"high_zephra_time", "0"}};

constexpr std::string_view item_columns[] = {"item_id", "division", "num", "level", "max_level", "class"};

constexpr std::string_view mission_columns[] = {
    "id", "division", "type", "start_date", "end_date", "name", "description", "amount", "stage", "item_id",
    "object_id", "reward_type", "reward_item_id", "reward", "mission_score", "priority", "status", "current",
    "status_reward"};
// clang-format on

// A mission that the player opens starts with no progress. The rest it copies from its definition.
constexpr Seed opened_mission[] = {{"status", "'ing'"}, {"current", "0"}, {"status_reward", "'ready'"}};

// The list of every mission is seeded from the one built into the game, by way of this table.
constexpr std::string_view built_in = "temp.built_in_missions";

constexpr TableLayout user_table{"user", "id INTEGER PRIMARY KEY AUTOINCREMENT", user_columns, new_player};
constexpr TableLayout item_table{"item", "item_id PRIMARY KEY", item_columns};
// Only the player's missions have a `status_reward`.
constexpr auto definition_columns = std::span(mission_columns).first(std::size(mission_columns) - 1);
constexpr TableLayout mission_list_table{"mission_list", "id PRIMARY KEY", definition_columns, {}, built_in};
constexpr TableLayout mission_table{"mission", "id PRIMARY KEY", mission_columns, opened_mission,
                                    "mission_list"};
constexpr TableLayout built_in_list{built_in, "id PRIMARY KEY", definition_columns};

// The player's missions come after the list, since they copy from it.
constexpr const TableLayout* tables[] = {&user_table, &item_table, &mission_list_table, &mission_table};

constexpr std::string_view define_mission = R"(
    INSERT OR IGNORE INTO temp.built_in_missions (
        id, division, name, description, amount, reward_type, reward_item_id, reward, priority, current)
    VALUES (
        :id, :division, nullif(:name, ''), nullif(:description, ''), :amount, :reward_type,
        nullif(:reward_item_id, ''), :reward, :priority, 0))";

void define_built_in_missions(Database& db) {
    db.run(built_in_list.creation());
    for (const MissionDefinition& mission : built_in_missions()) {
        db.run(define_mission, {{"id", mission.id},
                                {"division", text_of(mission.division)},
                                {"name", mission.name},
                                {"description", mission.description},
                                {"amount", mission.amount},
                                {"reward_type", text_of(mission.reward_type)},
                                {"reward_item_id", mission.reward_item_id},
                                {"reward", mission.reward},
                                {"priority", mission.priority}});
    }
}

std::string insertion_of_new_player() {
    std::string columns;
    std::string values;
    for (const auto& [column, value] : new_player) {
        const std::string_view comma = columns.empty() ? "" : ", ";
        columns += join(comma, column);
        values += join(comma, value);
    }
    return join("INSERT INTO user (", columns, ") VALUES (", values, ")");
}

}  // namespace

void create_and_seed(Database& db) {
    db.transaction([&] {
        for (const TableLayout* table : tables) db.run(table->creation());
        define_built_in_missions(db);
        // An older build's tables may lack columns that the game reads and the seeds below name.
        for (const TableLayout* table : tables) add_missing_columns(db, *table);

        // Asked first, since an `id` that an older table lacked is no key, and so ignores no insert.
        if (db.query("SELECT id FROM user WHERE id = 1").empty()) db.run(insertion_of_new_player());
        db.run(mission_list_table.copy_of_definitions());
        // The first mission of every chain is open from the first start on.
        db.run(mission_table.copy_of_definitions("WHERE priority = 1"));
        db.run(join("DROP TABLE ", built_in));
    });
}

}  // namespace zephra
