// Clocks, item boxes and the hawk's feather.
#include <algorithm>

#include "app/audio.hpp"
#include "game/rules/character.hpp"
#include "game/rules/contact_rules.hpp"
#include "game/rules/hawk.hpp"
#include "game/rules/power_ups.hpp"
#include "game/rules/rides.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/scene/hud.hpp"

namespace zephra {

namespace {

constexpr auto shield_time = 6000ms;

// Clamps the stored time to the maximum but passes the full gain on for display: with a maximum of
// 60 and 58 left, a gain of 5 stores 60 and hands 5 to the HUD.
void add_time(Game& game, double seconds) {
    game.state.game_time = std::min(game.state.game_time + seconds, game.max_time);
    show_time_change(game, seconds);
}

void take_clock(Game& game) {
    play_sound(game, game.snd.item_clock);
    add_time(game, balance.bigClockBonusTime);
    // The time is read after the gain, so a clock taken with 2 seconds left puts the pitch back
    // only if its bonus is more than 8.
    if (game.state.game_time > 10) pitch(game, game.mySource, 1);
}

void take_small_clock(Game& game) {
    play_sound(game, game.snd.item_clock_small);
    add_time(game, balance.smallClockBonusTime);
}

void take_shield(Game& game) {
    run_protect(game, shield_time);
}

void call_turtle(Game& game) {
    load_ride(game, Ride::tuttle);
}

void call_dog(Game& game) {
    // The bark is due a second after the pickup, whereas the ride starts loading at once.
    restart(game, "bark", 1000ms, [&game] { play_sound(game, game.snd.dog); });
    load_ride(game, Ride::dog);
}

// One row for each object type that can be picked up. The effect runs last, after the item has
// been put out of play and its box, if it has one, has burst.
struct MapItem {
    ObjectType type;
    void (*effect)(Game& game);
    bool boxed = false;
    bool is_ride = false;  // a runner that has one leaves it standing
};

// The other objects of the kind are scenery.
constexpr MapItem map_items[] = {
    {.type = ObjectType::clock, .effect = take_clock},
    {.type = ObjectType::small_clock, .effect = take_small_clock},
    {.type = ObjectType::item_x2, .effect = start_item_x2, .boxed = true},
    {.type = ObjectType::item_magnet, .effect = start_item_magnet, .boxed = true},
    {.type = ObjectType::item_shield, .effect = take_shield, .boxed = true},
    {.type = ObjectType::item_tuttle, .effect = call_turtle, .boxed = true, .is_ride = true},
    {.type = ObjectType::item_dog, .effect = call_dog, .boxed = true, .is_ride = true},
    {.type = ObjectType::item_fly, .effect = turn_into_hawk, .is_ride = true},
};

void break_box(Game& game, engine::Vec2 place) {
    play_sound(game, game.snd.item_breck);
    const engine::Node shards = game.elements.eff_box_break;
    // One node serves as the shards of every box. A box broken within the last 300 ms may still be
    // fading it, and that tween would pull against the new position and alpha.
    game.tweens.cancel(shards);
    shards.move_to(place.x + 20, place.y - 50).set_alpha(1).set_scale(1);
    game.tweens.to(shards, {.x = shards.x() + 50, .alpha = 0, .scale = 1.2, .time = 300ms});

    // On a line the runner keeps its pose, so there is no attack to end either.
    if (game.state.action == Action::line) return;
    character::play(game, Pose::attack);
    restart(game, game.ti.item_break, 400ms, [&game] { character::end_attack(game); });
}

}  // namespace

void take_item(Game& game, RunObject& item) {
    const State& state = game.state;
    const MapItem* rule = std::ranges::find(map_items, item.name2, &MapItem::type);
    if (rule == std::end(map_items) || state.game_over || state.game_time <= 0) return;
    // Returning before anything is hidden keeps the refused ride visible and its body active.
    if (rule->is_ride && (state.ride || state.headstart)) return;

    // The item stops, disappears and loses its body before the effect runs, so that later contacts
    // cannot take it a second time.
    item.move = false;
    item.node.hide();
    item.body().set_active(false);
    if (rule->boxed) break_box(game, item.node.position());
    rule->effect(game);
}

}  // namespace zephra
