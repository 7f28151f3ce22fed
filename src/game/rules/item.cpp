/*
 * Decides which run items a run gets, spends them from the store and answers when the rules ask
 * for one. gameStart takes what is due in one transaction and turns it into counts and flags in
 * the game state; use and useAsync later draw on those, and the revival is paid for only when it
 * is accepted. The lobby's preview plays the same effects without spending anything, and takes
 * back the last one before it shows the next. The relay partner is kept apart from the state, in
 * RunItems, and must be set before gameStart for a relay to be spent.
 */
#include "game/rules/item.hpp"

#include <utility>

#include "app/storage/saving.hpp"
#include "game/rules/companion.hpp"
#include "game/rules/layout.hpp"
#include "game/rules/rides.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/run/character_swap.hpp"
#include "game/scene/effects.hpp"
#include "game/scene/geometry.hpp"
#include "game/scene/hud.hpp"
#include "game/scene/toast.hpp"
#include "ui/revival_popup.hpp"

namespace zephra {

// What the items remember outside the game state: the relay partner and the lobby's last preview.
struct RunItems {
    std::optional<RelayEntry> partner;
    // Empty when there is nothing to undo beyond the timed effects.
    std::optional<RunItem> previewed;
    Millis preview_time{};
};

namespace item {
namespace {

using Basket = ById<RunItem, bool>;

constexpr int rescues_per_item = 2;
constexpr auto preview_gap = 500ms;
constexpr auto preview_ride_time = 1000ms;

bool is_owned(const Game& game, RunItem id) {
    return game.dataTable.item_num[id] > 0;
}

// One of each, or none at all. A failed save raises the alert but must not strand the run that asked.
bool spend_items(Game& game, const Basket& basket) {
    bool spent = false;
    game.engine.errors.guard([&] {
        const auto writes = [&] {
            for (const RunItem id : all_ids<RunItem>) {
                if (basket[id]) store_items(game, id, -1);
            }
        };
        transact(game, writes, engine::Flush::later);
        // Reached only if the transaction did not throw; otherwise the guard takes the error and
        // the answer stays false.
        spent = true;
    });
    return spent;
}

// The relay goes by its partner instead of a tick: owned but without a partner, it is kept. The
// revival is left out because useAsync spends it when the player takes it.
Basket due_at_start(Game& game) {
    Basket due;
    for (const RunItem id : all_ids<RunItem>) due[id] = is_packed(game, id);
    due[RunItem::relay] = is_owned(game, RunItem::relay) && getRelayFriend(game);
    due[RunItem::revival] = false;
    return due;
}

// Raises the maximum along with the time, so that a run that starts full is still full and not
// above its limit.
void add_time_bonus(Game& game) {
    game.state.game_time += balance.itemTimeBonus;
    game.max_time += balance.itemTimeBonus;
    pop_seconds(game, balance.itemTimeBonus);
}

// Shared by the decoy and the hands. The count is lowered before the icons are drawn, so that they
// show what is left.
bool rescue(Game& game, int& left, void (*effect)(Game&)) {
    if (left <= 0) return false;
    --left;
    draw_item_icons(game);
    effect(game);
    return true;
}

// The partner is checked first, so a missing one does not use up the flag; the exchange then makes
// sure that a relay is run once. The partner's time replaces what is left instead of adding to it,
// and grows with the partner's level.
bool hand_over(Game& game) {
    const auto& partner = getRelayFriend(game);
    if (!partner || !std::exchange(game.state.item_relay, false)) return false;
    game.state.game_time =
        balance.relayBonusTimeBase + partner->level * balance.relayBonusTimeFriendLevelRate;
    popup(game, game._s("item_relay_txt", partner->name));
    return true;
}

void reset_preview(Game& game) {
    stop_ride(game, true);
    game.state.super_ride = false;
    reset_character(game, game.character);
    reset_pet(game);
}

// The timed steps are cancelled first, or one of them could still change the runner after it has
// been put back. With no earlier preview, nothing else happens.
void undo_preview(Game& game, std::optional<RunItem> id) {
    endEffects(game);
    if (id == RunItem::relay || id == RunItem::headstart) reset_preview(game);
    if (id == RunItem::bunsin || id == RunItem::buddha_hands) {
        park_smoke(game);
        // Both rescues move the runner off its place, so it is set back at rest.
        game.runner.run.play("run").set_y(250).body().set_velocity(0, 0);
    }
}

// The labels stand where the runner does in a run; in the lobby it is further right.
void preview_time_bonus(Game& game) {
    constexpr double shifted_x = runner_labels_x + 85;
    const engine::Group labels = game.group.character_ui;
    // On a narrow screen the labels stay where they are, as they would come within 30 of the right
    // edge.
    if (shifted_x <= game.W - 30) labels.set_x(shifted_x);
    pop_seconds(game, balance.itemTimeBonus);
    // Previews may follow each other after 500 ms, and an earlier one's wait would put the labels
    // back too soon.
    game.tweens.cancel(labels);
    wait_on(game, labels, 1000ms, [labels] { labels.set_x(runner_labels_x); });
}

// The rocket is boarded directly, for one second, and not through schedule_headstart, so the
// headstart flag stays unset in the lobby.
void demonstrate(Game& game, RunItem id) {
    switch (id) {
        case RunItem::time_bonus: return preview_time_bonus(game);
        case RunItem::headstart: return board_rocket(game, preview_ride_time);
        case RunItem::bunsin: return effectBunsin(game);
        case RunItem::buddha_hands: return effectHandup(game);
        case RunItem::relay: return demo_relay(game);
        case RunItem::revival: return demo_revival(game);
    }
}

}  // namespace

bool is_packed(const Game& game, RunItem id) {
    // A tick without stock counts for nothing.
    return game.dataTable.item_flag[id] && is_owned(game, id);
}

void setRelayFriend(Game& game, std::optional<RelayEntry> partner) {
    // Comes before the move, which would leave no partner to read the character from.
    reserve_sheet(game, partner ? std::optional{partner->equip_character} : std::nullopt);
    game.run_items->partner = std::move(partner);
}

const std::optional<RelayEntry>& getRelayFriend(Game& game) {
    return game.run_items->partner;
}

// If the items cannot be spent, the basket is emptied and the run starts without them. The revival
// is offered all the same, since it rests on ownership alone. A spent decoy or pair of hands is
// good for two rescues.
void gameStart(Game& game) {
    Basket spent = due_at_start(game);
    if (!spend_items(game, spent)) spent = {};

    State& state = game.state;
    state.item_buddha_hands_count = spent[RunItem::buddha_hands] ? rescues_per_item : 0;
    state.item_bunsin_count = spent[RunItem::bunsin] ? rescues_per_item : 0;
    state.item_revival = is_owned(game, RunItem::revival);
    state.item_relay = spent[RunItem::relay];
    draw_item_icons(game);
    if (spent[RunItem::headstart]) schedule_headstart(game);
    if (spent[RunItem::time_bonus]) add_time_bonus(game);
}

bool use(Game& game, RunItem id) {
    if (id == RunItem::bunsin) return rescue(game, game.state.item_bunsin_count, effectBunsin);
    if (id == RunItem::buddha_hands) return rescue(game, game.state.item_buddha_hands_count, effectHandup);
    // The items that have no use during a run answer false here, as does the revival, which needs
    // useAsync.
    return id == RunItem::relay && hand_over(game);
}

void useAsync(Game& game, std::function<void()> on_use, std::function<void()> on_cancel) {
    if (!game.state.item_revival) return on_cancel();

    // The callback is copied because it is needed twice: when the player declines, and when the
    // player accepts but the item cannot be spent.
    const auto revive = [&game, on_use = std::move(on_use), on_cancel] {
        Basket revival;
        revival[RunItem::revival] = true;
        if (!spend_items(game, revival)) return on_cancel();
        game.state.item_revival = false;
        on_use();
        // Added after on_use, so that a time set there does not swallow the bonus.
        game.state.game_time += balance.revivalBonusTime;
    };
    askRevival(game, revive, on_cancel);
}

// A call less than 500 ms after the last accepted one is dropped whole, and the current preview
// stays: after one at 1000 ms, 1400 is ignored and 1500 goes through.
void preview(Game& game, std::optional<RunItem> id) {
    RunItems& items = *game.run_items;
    const Millis now = game.engine.clock.now();
    if (now - items.preview_time < preview_gap) return;

    items.preview_time = now;
    undo_preview(game, std::exchange(items.previewed, id));
    if (id) demonstrate(game, *id);
}

}  // namespace item
}  // namespace zephra
