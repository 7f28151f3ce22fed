// The player row.
#pragma once

#include <cstdint>
#include <optional>

#include "app/ids.hpp"
#include "app/storage/database.hpp"

namespace zephra {

inline constexpr int top_character_level = 30;
inline constexpr int top_skill_level = 7;

struct UserInfo {
    double highscore = 0;
    double gold = 0;  // a gold bonus leaves fractions here
    double gem = 0;
    int level = 1;
    std::optional<Pet> equip_pet;
    ById<Skill, int> skills = ById<Skill, int>::filled(1);

    std::int64_t start_time = 0;  // device seconds at which the stars' refill clock last started
    int use_star = 0;             // stars spent since then
    int plus_star = 0;            // bought stars left
    int play_time = 0;            // runs started

    double stage_num = 0;
    double accrue_playtime = 0;
    double accrue_distance = 0;
    double accrue_score = 0;
    double accrue_zephra_time = 0;
    double accrue_gold = 0;
    double accrue_gold_use = 0;
    double accrue_gem_use = 0;
    double accrue_gacha_use = 0;
    double high_pet_level = 0;
    double high_zephra_time = 0;
};

// Levels are held to their ranges, since they index tables.
UserInfo read_user_info(Database& db);

}  // namespace zephra
