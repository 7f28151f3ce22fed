/*
 * Works out what raised the gold and the score of a run and draws a badge for it on the matching
 * line. `show_result_bonuses` empties the group, then `gold_bonuses` and `score_bonuses` choose
 * the badges and `add_badges` places them. A rate of 1 means that nothing was added, so that line
 * stays bare; the level's badge is drawn in any case.
 */
#include "game/run/result_bonuses.hpp"

#include "game/rules/character.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/run/scoring.hpp"

namespace zephra {

namespace {

constexpr double column = 150;
constexpr double gold_line = 58;
constexpr double score_line = 90;
constexpr double level_line = 154;
constexpr double badge_height = 15;

struct Bonus {
    std::string icon;  // empty for none
    double percent;
};

// Dereferences `selected_pet`, so a pet must be selected; both callers have compared it with a
// concrete pet first.
Bonus pet_bonus(const Game& game) {
    return {join("images/pet/", text_of(*game.state.selected_pet), "_thumb.png"), pet_skill_value(game)};
}

std::vector<Bonus> gold_bonuses(Game& game) {
    std::vector<Bonus> bonuses;
    if (game.state.bonus_gold_rate == 1) return bonuses;
    if (character::now(game, Character::davo_riz)) {
        // The balance value is a fraction: 0.2 would be shown as 20 percent.
        bonuses.push_back({character_thumb(Character::davo_riz), balance.msKimGoldBonus * 100});
    }
    const auto pet = game.state.selected_pet;
    if (pet == Pet::octo || pet == Pet::toad) bonuses.push_back(pet_bonus(game));
    return bonuses;
}

std::vector<Bonus> score_bonuses(const Game& game) {
    const auto pet = game.state.selected_pet;
    if (game.state.bonus_score_rate == 1 || (pet != Pet::snail_non && pet != Pet::snail)) return {};
    return {pet_bonus(game)};
}

// Stacks the badges about the line.
void add_badges(engine::Group badges, double line, const std::vector<Bonus>& bonuses) {
    // Centres the stack: two badges on the line at 58 go to 58 - 15 / 2 = 50.5 and to 65.5, a
    // single one to 58 itself. The cast comes before the subtraction because an unsigned size of 0
    // would wrap round.
    double y = line - badge_height * (static_cast<double>(bonuses.size()) - 1) / 2;
    for (const Bonus& bonus : bonuses) {
        const bool has_icon = !bonus.icon.empty();
        badges.add_image("images/mask_cut/result_bar0.png", {.x = column, .y = y});
        badges.add_text(join("+", bonus.percent, "%"),
                        {.x = column + (has_icon ? 4 : 0), .y = y, .size = 12, .max_width = 38});
        if (has_icon) badges.add_image(bonus.icon, {.x = column - 24, .y = y, .width = 17, .height = 17});
        y += badge_height;
    }
}

}  // namespace

void show_result_bonuses(Game& game, engine::Group badges) {
    badges.clear();
    // The result can do without them: a broken picture is named, and the counting goes on.
    game.engine.errors.guard([&] {
        add_badges(badges, gold_line, gold_bonuses(game));
        add_badges(badges, score_line, score_bonuses(game));
        add_badges(badges, level_line, {{.percent = level_bonus_percent(game.state.level)}});
    });
}

}  // namespace zephra
