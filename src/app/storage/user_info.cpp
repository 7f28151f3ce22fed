#include "app/storage/user_info.hpp"

#include <algorithm>

namespace zephra {

UserInfo read_user_info(Database& db) {
    const auto rows = db.query("SELECT * FROM user");
    if (rows.empty()) return {};
    const Row& row = rows.back();

    UserInfo user{
        .highscore = row.number("highscore"),
        .gold = row.number("gold"),
        .gem = row.number("gem"),
        .level = std::clamp(row.integer("level"), 1, top_character_level),
        .equip_pet = parse_id<Pet>(row.text("equip_pet")),
        .start_time = static_cast<std::int64_t>(std::clamp(row.number("start_time"), 0.0, 0x1p53)),
        .use_star = row.integer("use_star"),
        .plus_star = row.integer("plus_star"),
        .play_time = row.integer("play_time"),
        .stage_num = row.number("stage_num"),
        .accrue_playtime = row.number("accrue_playtime"),
        .accrue_distance = row.number("accrue_distance"),
        .accrue_score = row.number("accrue_score"),
        .accrue_zephra_time = row.number("accrue_zephra_time"),
        .accrue_gold = row.number("accrue_gold"),
        .accrue_gold_use = row.number("accrue_gold_use"),
        .accrue_gem_use = row.number("accrue_gem_use"),
        .accrue_gacha_use = row.number("accrue_gacha_use"),
        .high_pet_level = row.number("high_pet_level"),
        .high_zephra_time = row.number("high_zephra_time"),
    };
    for (const Skill skill : all_ids<Skill>) {
        user.skills[skill] = std::clamp(row.integer(text_of(skill)), 1, top_skill_level);
    }
    return user;
}

}  // namespace zephra
