/*
 * Takes a press on a START button through to the intro of a run. `request_start` asks for a relay
 * partner if that item is packed, `start_only_once` lets the first answer through, and
 * `press_start` spends the star and clears away the last run. After a last look at the lobby,
 * `when_pictures_are_in` waits for the read-ahead, and then `start_run` draws the stages, resets
 * the run's state and plays the intro. `state.block_touch` and `state.is_start` keep a second
 * start out on the way.
 */
#include "game/run/run_start.hpp"

#include "app/analytics.hpp"
#include "app/audio.hpp"
#include "app/shuffle.hpp"
#include "game/rules/companion.hpp"
#include "game/rules/item.hpp"
#include "game/run/go_main.hpp"
#include "game/run/intro.hpp"
#include "game/run/result_screen.hpp"
#include "game/run/speed.hpp"
#include "game/run/stage_loading.hpp"
#include "game/run/stars.hpp"
#include "game/scene/weather.hpp"
#include "ui/dialog.hpp"
#include "ui/messages.hpp"

namespace zephra {

namespace {

constexpr auto last_look_at_the_lobby = 1000ms;

void draw_stage_order(Game& game) {
    GameVars& vars = game.gameVars;
    const auto now = game.device.now();
    vars.levelTable.clear();
    for (std::size_t world = 0; world < vars.levelsForShuffle.size(); ++world) {
        auto& stages = vars.levelsForShuffle[world];
        // The world's whole list is shuffled in place and its first `stagesTotalForLevels[world]`
        // entries are taken, so that number must not exceed the list's length. With five stages
        // and a count of three, the two that end up last are left out of this run.
        shuffle(game, stages, now);
        vars.levelTable.insert(vars.levelTable.end(), stages.begin(),
                               stages.begin() + balance.stagesTotalForLevels[world]);
    }
}

void reset_run(Game& game) {
    State& state = game.state;
    state.item_relay = state.item_magnet = false;
    state.super = state.super_line = state.super_ride = state.super_pet = state.super_shield = false;
    state.zephra_time = 0;
    game.jump_count = 0;
    game.arr.gold = game.arr.silver = game.arr.silver_y = {};
    // Brings in upgrades bought since the last run; `start_run_clock` later works out its time
    // bonus from these levels.
    game.skillLevels = game.userInfo.skills;
    game.runner.run.body().set_active(true);
}

void put_lobby_away(Game& game) {
    game.group.ready.hide();
    game.sceneFunctions.select_menu(Menu::game, true);
    game.group.shop_item.set_x(-game.W);
    game.group.ready_2.set_x(-game.W);
    game.state.ready = false;
    game.tweens.to(game.elements.gray_bg, {.alpha = 0, .time = 200ms});
    game.audio.stop_all();
}

void start_run(Game& game) {
    showSecret(game);
    gaEvent(game, "game", "start");
    draw_stage_order(game);
    read_ahead_of_run(game);
    reset_run(game);
    // Has to come before `play_intro`, because it ends by stopping all sounds and would cut off
    // anything the intro had begun to play.
    put_lobby_away(game);
    play_intro(game);
}

void send_walking_pet_off(Game& game) {
    if (!is_walking(game.state.selected_pet)) return;
    game.state.fix_pet = false;
    // y grows downwards here, so the negative value throws the pet up; `reverse` chooses the side
    // it leaves to.
    game.elements.pet.play("action").body().set_velocity(game.state.reverse ? -200 : 200, -700);
}

void forget_last_run(Game& game) {
    game.ti.main_timer.cancel();
    game.state.item_magnet = game.state.item_x2 = game.state.game_over = false;
    game.elements.sprite_anti.set_alpha(0);
    game.group.character_ui.to_front();
    game.selected_menu = Menu::ready;
    game.last_level = 0;
    game.gameVars.logTable = {};
    stop_rain(game);
}

void show_star_leaving(Game& game, const StarLabels& labels) {
    const engine::Node minus = labels.txt_minus;
    // The two labels can hang from different parents, as they do on the result, so the centre of
    // the star count goes by way of screen coordinates into the space of the minus label's parent.
    const engine::Vec2 count = minus.parent().to_local(labels.txt_star.screen_bounds().center());
    minus.move_to(count.x, count.y - 25).set_alpha(1).show().to_front();
    game.tweens.to(minus, {.y = minus.y() - 20, .alpha = 0, .time = 800ms});
    play_sound(game, game.snd.play);
}

void offer_star_shop(Game& game) {
    const auto open_shop = [&game] {
        // Coming from the result, `game_over` is still set and the lobby has to be brought back
        // before the shop is selected.
        if (game.state.game_over) go_main(game);
        game.sceneFunctions.select_menu(Menu::shop_star, true);
        closeDialog(game);
    };
    dialog(game, {.kind = DialogKind::confirm, .text = game._s("not_enough_star"), .on_ok = open_shop});
}

// The stage's pictures are decoded while the lobby stands still under its cover: a slow disk then holds the
// lobby a little longer, and no frame of the run waits for it.
void when_pictures_are_in(Game& game, engine::Callback then) {
    // Looks again once a frame instead of blocking, and runs `then` within the same call if the
    // pictures are in already.
    if (game.engine.graphics.has_read_ahead()) return then();
    game.timers.next_frame([&game, then = std::move(then)] { when_pictures_are_in(game, then); });
}

// The star is stored before anything else changes, so a refusal or a failed write leaves the screen usable.
void press_start(Game& game, StartButton from) {
    if (game.remain_star <= 0) return offer_star_shop(game);
    // The count can look sufficient and the spending still fail, so the labels are refreshed
    // before the player is told.
    if (!spend_star(game)) {
        refresh_stars(game);
        return dialog(game, {.text = game._s("not_enough_star")});
    }

    game.state.is_start = game.state.block_touch = true;
    forget_last_run(game);
    send_walking_pet_off(game);
    show_star_leaving(game, game.elements.star_labels[from]);
    if (from == StartButton::result) {
        settle_speed(game, 1);
        hide_result_screen(game);
    }

    // A dialog that closes or a panel that arrives would lift `block_touch` while the lobby is still up.
    const auto cover = game.gameVars.this_scene.add_area(game.engine.display.bounds()).block_touches();
    game.timers.after(last_look_at_the_lobby, [&game, cover] {
        when_pictures_are_in(game, [&game, cover] {
            cover.remove();
            start_run(game);
        });
    });
}

// The partner's popup answers later, and by then another start may have gone through; `is_start`
// turns the late answer away. `setRelayFriend` is called without a partner too, and not just with
// a chosen one.
void start_only_once(Game& game, StartButton from, const std::optional<RelayEntry>& partner) {
    if (game.state.is_start) return;
    item::setRelayFriend(game, partner);
    press_start(game, from);
}

}  // namespace

void request_start(Game& game, StartButton from) {
    if (game.state.block_touch) return;
    if (!item::is_packed(game, RunItem::relay)) return start_only_once(game, from, std::nullopt);
    // The callback can run after this call has returned, so it keeps `from` by value.
    selectRelayFriend(game, game.character, [&game, from](const std::optional<RelayEntry>& partner) {
        start_only_once(game, from, partner);
    });
}

}  // namespace zephra
