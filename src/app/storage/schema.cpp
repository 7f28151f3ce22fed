#include "app/storage/schema.hpp"

#include "app/storage/mission_list.hpp"
#include "app/text.hpp"

namespace zephra {

namespace {

constexpr std::string_view user_table = R"(
    CREATE TABLE IF NOT EXISTS user (
        id INTEGER PRIMARY KEY AUTOINCREMENT, highscore, gold, gem, ticket, level, exp, equip_character,
        equip_pet, stage_num, start_time, use_star, plus_star, play_time, is_review, tutorial,
        skill_max_time, skill_bonus_gold, skill_bonus_score, skill_fever_time, skill_magnet_time,
        skill_magnet_range, skill_decrease_damage, skill_training, last_game_date, accrue_playtime,
        accrue_distance, accrue_score, accrue_zephra_time, accrue_gold, accrue_gold_use, accrue_gem_use,
        accrue_gacha_use, high_pet_level, high_zephra_time, version, reg_date))";

constexpr std::string_view new_player = R"(
    INSERT INTO user (
        id, gold, gem, level, highscore, stage_num, start_time, use_star, plus_star, play_time,
        skill_max_time, skill_bonus_gold, skill_bonus_score, skill_fever_time, skill_magnet_time,
        skill_magnet_range, skill_decrease_damage, skill_training,
        accrue_playtime, accrue_distance, accrue_score, accrue_zephra_time, accrue_gold, accrue_gold_use,
        accrue_gem_use, accrue_gacha_use, high_pet_level, high_zephra_time)
    VALUES (
        1, 1000, 10, 1, 0, 0, 0, 0, 0, 0,
        1, 1, 1, 1, 1, 1, 1, 1,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0))";

constexpr std::string_view item_table =
    "CREATE TABLE IF NOT EXISTS item (item_id PRIMARY KEY, division, num, level, max_level, class)";

constexpr std::string_view mission_columns = R"(
    id PRIMARY KEY, division, type, start_date, end_date, name, description, amount, stage, item_id,
    object_id, reward_type, reward_item_id, reward, mission_score, priority, status, current)";

constexpr std::string_view define_mission = R"(
    INSERT OR IGNORE INTO mission_list (
        id, division, name, description, amount, reward_type, reward_item_id, reward, priority, current)
    VALUES (
        :id, :division, nullif(:name, ''), nullif(:description, ''), :amount, :reward_type,
        nullif(:reward_item_id, ''), :reward, :priority, 0))";

constexpr std::string_view open_first_missions = R"(
    INSERT OR IGNORE INTO mission (
        id, division, name, type, description, amount, stage, item_id, reward_type, reward_item_id, reward,
        mission_score, priority, status, current, status_reward)
    SELECT
        id, division, name, type, description, amount, stage, item_id, reward_type, reward_item_id, reward,
        mission_score, priority, 'ing', 0, 'ready'
    FROM mission_list WHERE priority = 1 ORDER BY rowid)";

void seed_missions(Database& db) {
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
    db.run(open_first_missions);
}

}  // namespace

void create_and_seed(Database& db) {
    db.transaction([&] {
        db.run(user_table);
        // Asked first, since an older build's table may lack a column that the seed names.
        if (db.query("SELECT id FROM user WHERE id = 1").empty()) db.run(new_player);
        db.run(item_table);
        db.run(join("CREATE TABLE IF NOT EXISTS mission (", mission_columns, ", status_reward)"));
        db.run(join("CREATE TABLE IF NOT EXISTS mission_list (", mission_columns, ")"));
        seed_missions(db);
    });
}

}  // namespace zephra
