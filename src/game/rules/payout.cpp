/*
 * Turns one pickup into the gold, score and logged score it earns, without touching any game
 * state. The type picks the rule: small coins and silver can carry a cluster bonus, while big
 * coins and gems pay a fixed value. World and doubling factors are applied here, so a caller that
 * multiplied again would count them twice.
 */
#include "game/rules/payout.hpp"

#include <cmath>

namespace zephra {

namespace {

// Only the coin that completes a cluster of six or more carries the bonus; the others pay their
// plain worth.
bool earns_bonus(const Pickup& pickup) {
    return pickup.ends_cluster && pickup.cluster_size >= bonus_cluster_size;
}

int doubling(const Pickup& pickup) {
    return pickup.doubled ? 2 : 1;
}

Payout gold_payout(const Pickup& pickup) {
    if (!earns_bonus(pickup)) return {.gold = 1};
    const int percent = 30 + (pickup.skill_bonus_gold - 1) * 5;
    // The division drops the fraction before doubling: 9 coins at 30 percent give 2, and doubled
    // 4, not 5.
    const int bonus = pickup.cluster_size * percent / 100 * doubling(pickup);
    return {.gold = 1 + bonus, .bonus = bonus};
}

Payout silver_payout(const Pickup& pickup, int worth) {
    if (pickup.cluster_size == 0) return {.score = worth * pickup.world};
    if (!earns_bonus(pickup)) {
        const int points = worth * doubling(pickup);
        return {.score = points * pickup.world, .logged_score = points};
    }
    // The bonus doubles with every eight coins. The ceiling keeps an endless cluster from overflowing.
    constexpr double ceiling = 1e6;
    // For 16 coins this is 2^2 * 2 = 8. With both extras at their defaults and a worth of 1,
    // points are 9; in world 3 the score is 27, of which 24 is bonus. The limit is applied while
    // the value is still a double, because converting one too large for an int is undefined.
    const double for_size = std::fmin(std::exp2(pickup.cluster_size / 8.0) * 2, ceiling);
    const int bonus = (static_cast<int>(for_size) + pickup.skill_bonus_score - 1) * doubling(pickup);
    const int points = (1 + bonus) * worth;
    return {.score = points * pickup.world, .logged_score = points, .bonus = bonus * pickup.world};
}

}  // namespace

int treasure_value(ObjectType type) {
    switch (type) {
        case ObjectType::big_coin: return 10;
        case ObjectType::emerald: return 50;
        case ObjectType::ruby: return 100;
        case ObjectType::sapphire: return 150;
        case ObjectType::diamond: return 200;
        default: return 0;
    }
}

Payout payout_for(const Pickup& pickup) {
    switch (pickup.type) {
        case ObjectType::coin: return gold_payout(pickup);
        case ObjectType::silver: return silver_payout(pickup, 1);
        case ObjectType::silver_y: return silver_payout(pickup, 2);
        case ObjectType::big_coin: return {.gold = treasure_value(pickup.type)};
        default: break;
    }
    // Types without a treasure value come through here as well and pay 0.
    const int score = treasure_value(pickup.type) * pickup.world;
    return {.score = score, .logged_score = score};
}

}  // namespace zephra
