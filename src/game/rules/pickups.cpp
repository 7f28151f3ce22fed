// Coins, gems and flowers, and the fields that draw them in.
#include <cmath>

#include "app/audio.hpp"
#include "game/rules/contact_rules.hpp"
#include "game/rules/payout.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/run/stage_loading.hpp"
#include "game/scene/hud.hpp"
#include "game/scene/start_coin.hpp"

namespace zephra {

namespace {

constexpr auto coin_sound_gap = 30ms;
constexpr int flower_score = 200;

constexpr auto pull_period = 110ms;
constexpr int pull_count = 4;
constexpr double pull_force = 2;

// All types but the two coins count as score, so a new gold pickup must be named here to get the
// gold sound and label.
Gain gain_of(ObjectType type) {
    return type == ObjectType::coin || type == ObjectType::big_coin ? Gain::gold : Gain::score;
}

void sparkle_at(Game& game, ObjectType sparkle, const RunObject& object) {
    startCoin(game, sparkle, {.x = object.node.x(), .y = object.node.y(), .speed = game.speed_step});
}

// The run totals take the full payout, while the log takes logged_score, which may differ from the
// score. Without a stage log only the run totals change.
void credit(Game& game, const Payout& payout) {
    game.run_gold += payout.gold;
    game.run_score += payout.score;
    if (StageLog* log = current_stage_log(game)) {
        log->get_gold += payout.gold;
        log->score += payout.logged_score;
    }
    draw_run_counters(game);
}

// Groups are numbered from 1, so group_num 3 reads group[2]. A type without clusters, or a number
// outside the list, gives null.
Cluster* cluster_of(Game& game, const RunObject& coin) {
    CoinClusters* clusters = game.arr.clusters_of(coin.name2);
    if (!clusters || coin.group_num < 1 || coin.group_num > std::ssize(clusters->group)) return nullptr;
    return &clusters->group[coin.group_num - 1];
}

// Call it once for a coin, as it advances the cluster's count. In a cluster of 5 the fifth call
// sets ends_cluster, and a further call would make the count 6 and no longer match. A coin outside
// a cluster leaves the cluster fields at their defaults.
Pickup count_as_eaten(Game& game, const RunObject& coin) {
    Pickup pickup{.type = coin.name2,
                  .world = game.last_level,
                  .doubled = game.state.item_x2,
                  .skill_bonus_gold = game.skillLevels[Skill::bonus_gold],
                  .skill_bonus_score = game.skillLevels[Skill::bonus_score]};
    if (Cluster* cluster = cluster_of(game, coin)) {
        pickup.cluster_size = cluster->count;
        pickup.ends_cluster = ++cluster->count_eat == cluster->count;
    }
    forget_cell(game, coin);
    return pickup;
}

void announce_small_coin(Game& game, const RunObject& coin, const Payout& payout) {
    const Gain gain = gain_of(coin.name2);
    sparkle_at(game, ObjectType::coin_eff1, coin);
    if (payout.bonus) {
        play_sound(game, game.snd.coin_bonus);
        pop_bonus(game, gain, join("Bonus + ", *payout.bonus));
        return;
    }
    GameVars& vars = game.gameVars;
    if (vars.tPrevious - vars.lastCoinTime > coin_sound_gap) {
        play_sound(game, gain == Gain::gold ? game.snd.gold : game.snd.silver);
    }
    // Noted for silent coins too, so coins that follow each other every 20 ms sound only at the
    // first, until a gap of more than 30 ms opens. A bonus coin returns earlier and leaves the
    // time alone.
    vars.lastCoinTime = vars.tPrevious;
}

void announce_treasure(Game& game, const RunObject& treasure, int amount) {
    const Gain gain = gain_of(treasure.name2);
    play_sound(game, gain == Gain::gold ? game.snd.item_roll : game.snd.coin_gem);
    sparkle_at(game, ObjectType::gem_eff1, treasure);
    pop_bonus(game, gain, join(gain == Gain::gold ? "Gold +" : "Score +", amount));
    pop_over_runner(game, gain, amount);
}

// The stage log leaves the share out, and the HUD shows it with the next pickup.
void add_wopa_share(Game& game, ObjectType type) {
    // The skill value is a percentage: a treasure of 500 at 15 gives 75. The cast drops fractions,
    // so a share below 1 becomes 0 and nothing is credited or shown.
    const int extra = static_cast<int>(treasure_value(type) * pet_skill_value(game, 2) / 100);
    if (extra == 0) return;
    const Gain gain = gain_of(type);
    (gain == Gain::gold ? game.run_gold : game.run_score) += extra;
    const engine::Node pet = game.elements.pet;
    startCoin(game, ObjectType::gem_eff1, {.x = pet.x() + 30, .y = pet.y() + 30});
    pop_over_pet(game, gain, extra);
}

// The velocity is cleared first, so each tug starts from rest and does not add to the last one.
// The force has the same size at any distance: a way of (30, 40) is 50 long and gives (1.2, 1.6).
// At distance 0 there is no direction, and the division must be skipped.
void tug(const RunObject& coin, engine::Node field) {
    const engine::Vec2 way = field.position() - coin.node.position();
    const double distance = std::hypot(way.x, way.y);
    coin.body().set_velocity(0, 0);
    if (distance > 0) coin.body().apply_force(pull_force * way.x / distance, pull_force * way.y / distance);
}

}  // namespace

// Clearing the magnet flag also silences the tugs that pull_coin may still have pending. The
// treasure value decides between the two announcements.
void collect_coin(Game& game, RunObject& coin) {
    coin.magnet = false;
    coin.move = false;
    coin.node.hide();
    coin.body().set_active(false);

    const Payout payout = payout_for(count_as_eaten(game, coin));
    credit(game, payout);
    if (treasure_value(coin.name2) > 0) {
        announce_treasure(game, coin, payout.gold + payout.score);
    } else {
        announce_small_coin(game, coin, payout);
    }
}

// The boson leaves the coin untouched, so it stays available. The wopa's share comes on top of the
// normal payout.
void pet_collects_coin(Game& game, RunObject& coin, Pet pet) {
    if (pet == Pet::boson) return;
    collect_coin(game, coin);
    if (pet == Pet::wopa) add_wopa_share(game, coin.name2);
}

void pull_coin(Game& game, RunObject& coin, engine::Node field) {
    coin.magnet = true;
    // No step uses the force up during a pause, so tugs made then would add up.
    const engine::Callback pull = [&game, &coin, field] {
        if (coin.magnet && !game.state.pause) tug(coin, field);
    };
    coin.magnet_timer = game.timers.every(pull_period, pull, pull_count);
}

// Only the flower disappears, and the dung's own picture stays. Its type is no coin, so the
// announcement shows the gain as score.
void pick_flower(Game& game, RunObject& dung) {
    dung.flower.hide();
    dung.body().set_active(false);
    add_score(game, flower_score);
    announce_treasure(game, dung, flower_score);
}

void add_score(Game& game, int score) {
    credit(game, {.score = score, .logged_score = score});
}

}  // namespace zephra
