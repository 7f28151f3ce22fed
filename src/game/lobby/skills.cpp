/*
 * Words the effect of a skill level from a table, and finds the cheapest level still to be bought.
 * Both work from the skill's id and the levels passed in, and change no state.
 */
#include "game/lobby/skills.hpp"

#include "app/shop.hpp"

namespace zephra {

namespace {

// The base is the effect at level 1, and each further level adds one step.
struct SkillEffect {
    const char* prefix;
    double base;
    double step;
    const char* unit;
    // When set, the unit is a text key to be looked up, not the text itself.
    bool unit_is_key = false;
};

// Rows are matched to skills by position alone, so they must follow the order of the ids.
constexpr ById<Skill, SkillEffect> effects{{{
    {"HP : ", 60, 2, ""},                 // max_time
    {"", 0, 3, "%"},                      // bonus_gold
    {"+", 0, 1, "unit_score", true},      // bonus_score
    {"", 4, 0.5, "unit_second", true},    // fever_time
    {"", 3.2, 0.4, "unit_second", true},  // magnet_time
    {"", 3, 0.2, "m"},                    // magnet_range
    {"", 0, 0.2, "unit_second", true},    // decrease_damage
    {"", 2.6, 0.4, "unit_second", true},  // training
}}};

}  // namespace

std::string skill_effect(const App& app, Skill id, int level) {
    const SkillEffect& effect = effects[id];
    // For max_time at level 5 this is 60 + 4 * 2, giving "HP : 68".
    return join(effect.prefix, effect.base + (level - 1) * effect.step,
                effect.unit_is_key ? app._s(effect.unit) : effect.unit);
}

std::optional<Skill> cheapest_skill(const ById<Skill, int>& levels) {
    const auto price = [&](Skill id) { return shop.priceSkills[id].at(levels[id]); };
    std::optional<Skill> cheapest;
    for (const Skill id : all_ids<Skill>) {
        // The level is tested first, so no price is looked up for a finished skill. The strict
        // comparison lets the earliest win a tie.
        if (levels[id] < top_skill_level && (!cheapest || price(id) < price(*cheapest))) cheapest = id;
    }
    return cheapest;
}

}  // namespace zephra
