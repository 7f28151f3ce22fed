/*
 * Holds the missions as a table fixed at build time and hands it out as a read-only view. Rows are
 * grouped by division; within a group `priority` counts up from 1 and `amount` rises with it, so
 * each link asks for more than the one before. Ids run on through all the groups. Rewards that are
 * items or characters mostly take their id from `text_of`, so removing such an enum member stops
 * the build here and does not leave a dead text behind.
 */
#include "app/storage/mission_list.hpp"

namespace zephra {
namespace {

using enum Division;

// Missions are the only source of gems. A new player's first ten runs open the first links of the chains
// that running feeds, about 40 gems (`autopilot --first-runs 10` plays them); the last links take weeks.
constexpr MissionDefinition missions[] = {
    {1, accrue_playtime, 1, 10800, RewardType::gold, 1500, "relay", "3시간 플레이",
     "플레이타임 3시간을 달성해 보세요!\n지금까지 {current}시간 플레이하셨습니다."},
    {2, accrue_playtime, 2, 18000, RewardType::gold, 3000, "relay", "5시간 플레이",
     "플레이타임 5시간을 달성해 보세요!\n지금까지 {current}시간 플레이하셨습니다."},
    {3, accrue_playtime, 3, 36000, RewardType::gold, 4500, "relay", "10시간 플레이",
     "플레이타임 10시간을 달성해 보세요!\n지금까지 {current}시간 플레이하셨습니다."},
    {4, accrue_playtime, 4, 48000, RewardType::gold, 6000, "relay", "15시간 플레이",
     "플레이타임 15시간을 달성해 보세요!\n지금까지 {current}시간 플레이하셨습니다."},

    {5, accrue_distance, 1, 10000, RewardType::gold, 500, "relay", "1만 미터 달리기",
     "누적 달리기 거리 1만m를 돌파해 보세요.\n지금까지 {current}m를 달렸습니다."},
    {6, accrue_distance, 2, 50000, RewardType::gold, 1500, "relay", "5만 미터 달리기",
     "누적 달리기 거리 5만m를 돌파해 보세요.\n지금까지 {current}m를 달렸습니다."},
    {7, accrue_distance, 3, 100000, RewardType::gold, 3000, "relay", "10만 미터 달리기",
     "누적 달리기 거리 10만m를 돌파해 보세요.\n지금까지 {current}m를 달렸습니다."},
    {8, accrue_distance, 4, 200000, RewardType::gold, 5000, "relay", "20만 미터 달리기",
     "누적 달리기 거리 20만m를 돌파해 보세요.\n지금까지 {current}m를 달렸습니다."},

    {9, distance, 1, 300, RewardType::ok, 3},
    {10, distance, 2, 1000, RewardType::ok, 2},
    {11, distance, 3, 2000, RewardType::ok, 3},
    {12, distance, 4, 3500, RewardType::ok, 30},
    {13, distance, 5, 5000, RewardType::ok, 50},

    {14, score, 1, 1000, RewardType::ok, 3},
    {15, score, 2, 8000, RewardType::ok, 2},
    {16, score, 3, 25000, RewardType::ok, 15},
    {17, score, 4, 50000, RewardType::ok, 30},
    {18, score, 5, 100000, RewardType::ok, 50},

    {19, gold, 1, 50, RewardType::ok, 3},
    {20, gold, 2, 500, RewardType::ok, 2},
    {21, gold, 3, 1500, RewardType::item, 3, text_of(RunItem::bunsin)},
    {22, gold, 4, 2500, RewardType::ok, 40},

    {23, stage_num, 1, 2, RewardType::ok, 1},
    {24, stage_num, 2, 3, RewardType::ok, 2},
    {25, stage_num, 3, 4, RewardType::ok, 3},
    {26, stage_num, 4, 5, RewardType::character, 1, text_of(Character::vivo)},
    {27, stage_num, 5, 7, RewardType::ok, 50},
    {28, stage_num, 6, 9, RewardType::ok, 100},

    {29, high_zephra_time, 1, 1, RewardType::ok, 3},
    {30, high_zephra_time, 2, 5, RewardType::item, 3, text_of(RunItem::headstart)},
    {31, high_zephra_time, 3, 10, RewardType::ok, 25},
    {32, high_zephra_time, 4, 20, RewardType::character, 1, text_of(Character::master)},
    {33, high_zephra_time, 5, 30, RewardType::ok, 50},

    {34, accrue_score, 1, 5000, RewardType::ok, 3},
    {35, accrue_score, 2, 30000, RewardType::star, 5},
    {36, accrue_score, 3, 120000, RewardType::ok, 4},
    {37, accrue_score, 4, 500000, RewardType::ok, 40},
    {38, accrue_score, 5, 2000000, RewardType::ok, 70},

    {39, accrue_gold, 1, 500, RewardType::ok, 3},
    {40, accrue_gold, 2, 3000, RewardType::item, 5, text_of(RunItem::time_bonus)},
    {41, accrue_gold, 3, 10000, RewardType::ok, 4},
    {42, accrue_gold, 4, 50000, RewardType::ok, 50},

    {43, accrue_gold_use, 1, 1000, RewardType::ok, 2},
    {44, accrue_gold_use, 2, 10000, RewardType::item, 3, text_of(RunItem::buddha_hands)},
    {45, accrue_gold_use, 3, 50000, RewardType::ok, 25},
    {46, accrue_gold_use, 4, 200000, RewardType::ok, 60},

    {47, accrue_gem_use, 1, 10, RewardType::star, 5},
    {48, accrue_gem_use, 2, 60, RewardType::item, 3, text_of(RunItem::relay)},
    {49, accrue_gem_use, 3, 200, RewardType::ok, 25},
    {50, accrue_gem_use, 4, 500, RewardType::ok, 50},

    {51, accrue_gacha_use, 1, 1, RewardType::ok, 5},
    {52, accrue_gacha_use, 2, 5, RewardType::item, 3, text_of(RunItem::revival)},
    {53, accrue_gacha_use, 3, 15, RewardType::ok, 25},
    {54, accrue_gacha_use, 4, 40, RewardType::ok, 50},

    {55, character_level, 1, 2, RewardType::ok, 3},
    {56, character_level, 2, 5, RewardType::ok, 10},
    {57, character_level, 3, 10, RewardType::ok, 25},
    {58, character_level, 4, 20, RewardType::ok, 40},
    {59, character_level, 5, 30, RewardType::ok, 70},

    {60, pet_level, 1, 2, RewardType::ok, 5},
    {61, pet_level, 2, 4, RewardType::star, 10},
    {62, pet_level, 3, 8, RewardType::ok, 25},
    {63, pet_level, 4, 16, RewardType::ok, 50},

    {64, review, 1, 1, RewardType::ok, 5},
};

}  // namespace

// Gives a view, not a copy. The array has static storage and its texts are literals or id texts,
// so the span may be kept for as long as the program runs. To read a row, take id 26: it is the
// fourth link of `stage_num`, asks for 5 and rewards one character, `vivo`. Id 21 asks for 1500 in
// `gold` and rewards 3 of the run item `bunsin`. Playtime is counted in seconds, so the 10800 of
// id 1 is the 3 hours in its name.
std::span<const MissionDefinition> built_in_missions() {
    // The span takes its length from the array, so a new row needs no count adjusted here.
    return missions;
}

}  // namespace zephra
