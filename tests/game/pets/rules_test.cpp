/*
 * Checks the rules of the gacha by themselves, with no game, panel or storage. The share of each
 * class is counted over all rolls from 1 to 100, then the whole draw is sampled with a fixed seed,
 * so that a failure comes back on every run. Last, a table of owned pets shows what a second card
 * does to them. The panel's tests rely on the same odds and levels.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "game/progression/gacha.hpp"
#include "game/progression/pet_card_table.hpp"

namespace zephra {
namespace {

using enum PetClass;
using testing::ElementsAre;

TEST(GachaRules, EachClassHasItsShareOfTheRolls) {
    using Shares = std::map<std::optional<PetClass>, int>;
    ById<Currency, Shares> shares;
    for (const Currency currency : all_ids<Currency>) {
        // Every roll is tried once, so the counts are the percentages themselves and need no
        // tolerance. No class means a run item, and a class that never comes has no entry in the
        // map.
        for (int roll = 1; roll <= 100; ++roll) ++shares[currency][class_of_roll(currency, roll)];
    }
    EXPECT_EQ(shares[Currency::gold], (Shares{{a, 3}, {b, 30}, {c, 30}, {std::nullopt, 37}}));
    EXPECT_EQ(shares[Currency::gem], (Shares{{s, 20}, {a, 40}, {b, 40}}));
}

TEST(GachaRules, ManyDrawsBringEveryPetAndEveryPackAtTheStatedOdds) {
    constexpr int draws = 50'000;
    engine::Random random(7);
    std::set<Pet> pets;
    ById<RunItem, std::set<int>> amounts;
    ById<RunItem, double> item_share;
    ById<Currency, ById<PetClass, double>> class_share;
    for (const Currency currency : all_ids<Currency>) {
        for (int draw = 0; draw < draws; ++draw) {
            // No pets are owned here, so each card is a first one and only its class and its pet
            // matter.
            const GachaResult result = roll_gacha(random, currency, {});
            if (const auto* card = std::get_if<CardPrize>(&result)) {
                pets.insert(card->pet.item_id);
                // Each draw adds 100 / 50000 = 0.002, so the sums are percentages: 15000 cards of
                // class b make 30.
                class_share[currency][card->pet.pet_class] += 100.0 / draws;
            } else {
                const auto [item, amount] = std::get<ItemPrize>(result);
                amounts[item].insert(amount);
                item_share[item] += 100.0 / draws;
            }
        }
    }
    // The four shares go from s to c. At 40 percent the standard deviation over 50000 draws is
    // about 0.22, so 0.7 leaves room for three of them.
    const auto near = [](std::array<double, 4> percent) {
        return testing::Pointwise(testing::DoubleNear(0.7), percent);
    };
    EXPECT_THAT(class_share[Currency::gold].values, near({0, 3, 30, 30}));
    EXPECT_THAT(class_share[Currency::gem].values, near({20, 40, 40, 0}));
    // The 37 percent of gold draws that bring an item are split evenly among six items, about 6.17
    // each.
    EXPECT_THAT(item_share.values, testing::Each(testing::DoubleNear(37.0 / 6, 0.5)));
    EXPECT_EQ(pets.size(), id_count<Pet>);
    EXPECT_THAT(amounts[RunItem::relay], ElementsAre(3, 4, 5));
    EXPECT_THAT(amounts[RunItem::revival], ElementsAre(2, 3));
    EXPECT_THAT(amounts[RunItem::bunsin], ElementsAre(3, 4, 5, 6, 7, 8));
}

TEST(GachaRules, ACardDrawnAgainGrowsOrRefunds) {
    using enum CardPrize::Type;
    // `max_level` raises both numbers by one, 4/4 to 5/5, until the top reaches the limit of the
    // class: 8 for c, 12 for b, 16 for a and 20 for s. From there `level` raises the level alone,
    // 3/8 to 4/8, and at last `refund` leaves both and pays gold, 1000 for class c up to 8000 for
    // class s.
    const struct {
        OwnedPet before;
        CardPrize::Type type;
        int level, max_level, refund_price;
    } cases[] = {
        {{Pet::octo, 4, 4, c}, max_level, 5, 5, 0},  {{Pet::octo, 3, 8, c}, level, 4, 8, 0},
        {{Pet::octo, 4, 8, c}, refund, 4, 8, 1000},  {{Pet::pig, 1, 11, b}, max_level, 2, 12, 0},
        {{Pet::pig, 8, 12, b}, refund, 8, 12, 2000}, {{Pet::wopa, 12, 16, a}, refund, 12, 16, 5000},
        {{Pet::dasic, 15, 20, s}, level, 16, 20, 0}, {{Pet::dasic, 17, 20, s}, refund, 17, 20, 8000},
    };
    for (const auto& each : cases) {
        // The pet from the table is passed as the only one owned, a span of one, so each card
        // drawn is a repeat.
        const CardPrize prize = card_prize(each.before.item_id, {&each.before, 1});
        EXPECT_EQ(std::tie(prize.type, prize.pet.level, prize.pet.max_level, prize.refund_price),
                  std::tie(each.type, each.level, each.max_level, each.refund_price));
    }
}

}  // namespace
}  // namespace zephra
