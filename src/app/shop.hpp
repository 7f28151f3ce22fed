// Gold prices of level-ups, skills and draws, and the odds that the gacha's tips quote.
#pragma once

#include <array>

#include "app/ids.hpp"

namespace zephra {

struct SkillPrice {
    int base = 0;
    int increase = 0;

    // Of the level after this one.
    constexpr int at(int level) const { return base + increase * (level - 1); }
};

struct Shop {
    // The first entry leads from level 1 to level 2.
    std::array<int, 29> pricePlayerLevelups = [] {
        std::array<int, 29> prices{};
        int price = 500;
        for (int& entry : prices) entry = price += 500;
        return prices;
    }();

    ById<Skill, SkillPrice> priceSkills{{{
        {2000, 500},  // max_time
        {1000, 300},  // bonus_gold
        {1000, 300},  // bonus_score
        {2000, 400},  // fever_time
        {1000, 300},  // magnet_time
        {1000, 300},  // magnet_range
        {2000, 400},  // decrease_damage
        {2000, 400},  // training
    }}};

    int priceNinjamon = 5000;

    int percentNinjamonSA = 3;
    int percentNinjamonBC = 60;
    int percentNinjamonItem = 37;
    int percentNinjamonSAByOk = 20;
    int percentNinjamonBCByOk = 80;
};

inline constexpr Shop shop;

}  // namespace zephra
