/*
 * Compares what the game shows, what it holds in memory and what its database stores, and throws a
 * Fault at the first mismatch. check_always suits any moment between frames. check_lobby adds what
 * holds only in a quiet lobby and does not repeat the wallet or the turns, so it complements
 * check_always and does not replace it. The helpers read the game afresh on each call and keep
 * nothing between calls, but check_belongings also makes the game reread its item counts.
 */
#include "monkey/invariants.hpp"

#include <cmath>

#include "app/audio.hpp"
#include "app/storage/user_info.hpp"
#include "app/text.hpp"
#include "game/run/character_swap.hpp"
#include "game/run/star_count.hpp"

namespace monkey {
namespace {

using namespace zephra;

// About half as much again as the busiest moments need.
constexpr Census ceiling{.nodes = 6000, .timers = 200, .tweens = 600, .bodies = 2000};
// Without a run, far fewer timers and tweens may be left: 60 and 200 instead of 200 and 600. Nodes
// and bodies keep the same limits.
constexpr Census lobby_ceiling{.nodes = 6000, .timers = 60, .tweens = 200, .bodies = 2000};

// The limits are inclusive: 6000 nodes pass, 6001 throw. One count over its limit is enough, and
// the message gives all four.
void check_census(Outing& outing, const Census& limit) {
    const Census now = Census::of(outing.engine());
    if (now.nodes > limit.nodes || now.timers > limit.timers || now.tweens > limit.tweens ||
        now.bodies > limit.bodies) {
        throw Fault{"things pile up: " + now.text()};
    }
}

// Memory must equal the stored figure exactly, while the label must show it rounded down: 12.5 in
// the database has to appear as 12. A label that tests false is not compared.
void check_balance(double stored, double held, engine::Text label) {
    require(stored >= 0, "the wallet is below zero");
    require(held == stored, "the wallet in memory is not the stored one");
    require(!label || label.text() == number_text(std::floor(stored)),
            "the wallet shown is not the stored one");
}

void check_wallet(Outing& outing) {
    const Game& game = outing.game();
    // Read through the outing's own connection, so a sum that the game changed in memory but did
    // not write shows up as a mismatch.
    const Row user = outing.saves().query("SELECT gold, gem FROM user").at(0);
    check_balance(user.number("gold"), game.wallet_gold(), game.elements.txt_gold);
    check_balance(user.number("gem"), game.wallet_gem(), game.elements.txt_gem);
    require(game.remain_star >= 0, "the stars are below zero");
}

void check_stars(Outing& outing) {
    const Game& game = outing.game();
    const StarCount stored = count_stars(read_user_info(outing.saves()), outing.device().now());
    // The countdown ticks by the game's clock and the refill by the device's, which may be a second apart.
    const bool at_a_turn = std::min(game.remain_time, stored.next_in) <= 1 ||
                           std::max(game.remain_time, stored.next_in) >= seconds_per_star - 1;
    // One star of difference passes only next to a turn of the countdown. With 1 s left on the
    // game's side, 3 stars shown against 4 stored are accepted; in mid-countdown the same pair
    // throws, and a difference of two throws at any time.
    require(game.remain_star == stored.stars || (at_a_turn && std::abs(game.remain_star - stored.stars) == 1),
            join("the stars shown, ", game.remain_star, " with the next in ", game.remain_time,
                 " s, are not the stored ones, ", stored.stars, " with the next in ", stored.next_in, " s"));
}

// The lobby, the tutorial, a run and its result take turns.
void check_turns(const Game& game) {
    const State& state = game.state;
    const Groups& group = game.group;
    const bool is_running = state.play && !state.pause && !state.game_over;
    require(!state.is_start || !game.gameVars.tutorial, "a run and the tutorial go on at once");
    require(!state.play || state.is_start, "a run goes on that nobody started");
    // game_over may stay set while is_start still holds, or while the lobby is not ready; only
    // together with a ready lobby and no run is it wrong.
    require(!state.game_over || state.is_start || !state.ready, "a result lies over the lobby");
    if (is_running && !state.sky && !state.ending) {
        require(game.ti.main_timer && !game.ti.main_timer.paused(), "the run's clock stands still");
    }
    // The covers matter only while the field is being played on, so a paused or finished run and
    // the lobby leave here. The tutorial goes on, as it needs a clear field too.
    if (!is_running && !game.gameVars.tutorial) return;
    require(!state.block_touch_gacha, "a new pet's show lies over the field");
    const std::pair<engine::Node, const char*> covers[] = {
        {game.elements.gray_bg_2, "the popup's dimmer"},
        {group.ready, "the lobby"},
        {group.result, "the result"},
        {group.result_levelup, "the side panel"},
        {group.pause, "the pause panel"},
        {group.shop_character, "the ninja shop"},
        {group.pet, "the pet select panel"},
        {group.dogam, "the collection book"},
        {group.detail, "a pet's card"},
    };
    for (const auto& [cover, name] : covers) require(!cover.showing(), join(name, " lies over the field"));
}

void check_belongings(Game& game) {
    // Copied first, because read_item_counts refreshes item_num in place; afterwards the old
    // belief would be gone and the comparison would hold trivially.
    const auto believed = game.dataTable.item_num;
    read_item_counts(game);
    require(game.dataTable.item_num == believed, "the items in memory are not the stored ones");
    // Pets are compared by number alone, not by kind or level.
    require(game.arr.arr_pet.size() == read_pets(game).size(), "the pets in memory are not the stored ones");
    require(game.state.level == game.userInfo.level, "the level in memory is not the stored one");
    require(game.pet == game.userInfo.equip_pet, "the pet in memory is not the stored one");
}

void check_cast(const Game& game) {
    const engine::Node runner = game.runner.run;
    require(runner.showing() && runner.alpha() == 1, "the lobby's runner cannot be seen");
    // Compared exactly, so a runner still on the way home fails as well. The lobby must have come
    // to rest before this is called.
    require(runner.x() == runner_home_x(game), "the lobby's runner is not at home");
    require(runner.y() > 0 && runner.y() < H, "the lobby's runner is off the screen");
    require(!runner.body().sensor() && runner.body().gravity_scale() == 1, "the lobby's runner is a ghost");
    require(game.view_character == game.character, "the lobby's runner is not the one equipped");
    require(game.state.selected_pet == game.pet, "the lobby's pet is not the one equipped");
    require(!game.pet || game.elements.pet.showing(), "the lobby's pet cannot be seen");
    require(!game.state.ride, "the lobby's runner still rides");
}

// The watch looks at each frame, while the checks come only after a rest, so it keeps a stopped
// rise until it is collected here.
void check_rises(Outing& outing) {
    if (const auto stopped = outing.rises.take()) throw Fault{*stopped};
}

}  // namespace

Census Census::of(const engine::Engine& engine) {
    return {engine.display.node_count(), engine.timers.size(), engine.tweens.size(),
            engine.physics.body_count()};
}

// Each count keeps its own peak, so the result may mix moments: 500 nodes with 9 timers, then 400
// with 20, give 500 and 20.
void Census::raise_to(const Census& other) {
    for (const auto count : {&Census::nodes, &Census::timers, &Census::tweens, &Census::bodies}) {
        this->*count = std::max(this->*count, other.*count);
    }
}

std::string Census::text() const {
    return join(nodes, " nodes, ", timers, " timers, ", tweens, " tweens, ", bodies, " bodies");
}

// The order decides which fault is reported when several hold at once, since the first one throws:
// errors come before wrong sums, and the census comes last. Of several errors, the first is
// reported.
void check_always(Outing& outing) {
    outing.take_events();
    if (const auto errors = outing.take_errors(); !errors.empty()) throw Fault{"error: " + errors.front()};
    check_wallet(outing);
    check_turns(outing.game());
    check_rises(outing);
    check_census(outing, ceiling);
}

void check_lobby(Outing& outing) {
    Game& game = outing.game();
    check_stars(outing);
    check_belongings(game);
    check_cast(game);
    check_census(outing, lobby_ceiling);
    require(!game.state.pause && game.physics.running(), "the lobby's world stands still");
    require(game.speed_step == 1, "the lobby's world hurries");
    require(game.state.running_bg == Theme::forest, "the lobby is not in the forest");
    // Both are asked, as a channel can hold the right track and still be paused.
    require(game.audio.playing(music_channel) == game.tracks.music_ready.path &&
                !game.audio.is_paused(music_channel),
            "the lobby's music does not play");

    const Elements& parts = game.elements;
    // check_turns leaves early in a lobby, so the panels that it looks for during a run have to be
    // tested again here.
    const std::pair<engine::Node, const char*> strays[] = {
        {game.group.pause, "the pause panel"},
        {game.group.result, "the result"},
        {game.group.result_levelup, "the side panel"},
        {parts.txt_distance, "the run's display"},
        {parts.btn_launch, "the launch button"},
        {parts.img_gameover, "the game over banner"},
        {parts.white_bg, "the flash"},
        {parts.title, "the title"},
        {parts.loading_img, "the loading sign"},
        {parts.protect, "the shield"},
        {parts.eff_speed, "the speed streaks"},
        {parts.txt_msg_3, "the word Pause"},
    };
    for (const auto& [node, name] : strays) require(!node.showing(), join("the lobby shows ", name));
}

}  // namespace monkey
