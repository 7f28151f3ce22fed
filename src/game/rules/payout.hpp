// What coins and gems are worth. Arithmetic only.
#pragma once

#include <optional>

#include "game/scene/object_type.hpp"

namespace zephra {

// Smaller clusters pay no bonus.
inline constexpr int bonus_cluster_size = 6;

struct Pickup {
    ObjectType type = ObjectType::coin;
    int world = 1;  // multiplies scores, never gold
    bool doubled = false;
    int cluster_size = 0;  // 0 outside a cluster
    bool ends_cluster = false;
    int skill_bonus_gold = 1;
    int skill_bonus_score = 1;
};

struct Payout {
    int gold = 0;
    int score = 0;
    int logged_score = 0;      // the stage log counts silver without the world's factor
    std::optional<int> bonus;  // for a whole cluster, as it is announced; part of the sums above

    bool operator==(const Payout&) const = default;
};

Payout payout_for(const Pickup& pickup);

// The gold of a big coin or the score of a gem in the first world; 0 for small coins.
int treasure_value(ObjectType type);

}  // namespace zephra
