#include "game/run/go_main.hpp"

#include "app/audio.hpp"
#include "game/rules/companion.hpp"
#include "game/rules/hawk.hpp"
#include "game/rules/item_effects.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/rules/power_ups.hpp"
#include "game/rules/rides.hpp"
#include "game/rules/wires.hpp"
#include "game/rules/zephra_mode.hpp"
#include "game/run/damage.hpp"
#include "game/run/jump.hpp"
#include "game/run/result_screen.hpp"
#include "game/run/run_timers.hpp"
#include "game/run/speed.hpp"
#include "game/run/stage_loading.hpp"
#include "game/scene/hud.hpp"
#include "game/scene/knife_warnings.hpp"
#include "game/scene/launch_button.hpp"
#include "game/scene/magnet.hpp"
#include "game/scene/pools.hpp"

namespace zephra {

namespace {

void clear_flags(Game& game) {
    State& state = game.state;
    state.play = state.sky = state.damage = state.slow = state.headstart = false;
    state.fly = state.fly_up = state.ride = state.speed_decrease_block = false;
    state.super = state.super_ride = state.super_pet = state.super_speed = false;
    state.pet_decrease_damage = state.pet_decrease_damage_fall = 0;
    game.gameVars.backJump = false;
}

void clear_banners(Game& game) {
    Elements& elements = game.elements;
    const auto clear = [&game](engine::Node banner) {
        game.tweens.cancel(banner);
        banner.set_alpha(0);
    };
    clear(elements.img_gameover);
    clear(elements.img_bonus);
    for (const auto& banner : elements.stage) clear(banner);
}

void restore_pet(Game& game) {
    load_pet(game, game.pet);
    game.elements.pet.show();
    game.elements.pet_shield.set_alpha(0);
}

}  // namespace

void clearGameState(Game& game) {
    tran_hawk_return(game);
    if (game.state.item_x2) end_item_x2(game);
    if (game.state.item_magnet) end_item_magnet(game);
    game.ti.magnet.cancel();
    cancel_knife_warnings(game, 0ms);
    item::endEffects(game);
    cancel_pet_timers(game);
    withdraw_pet_skill(game);
    listen_for_jumps(game, false);

    game.ti.main_timer.cancel();
    game.ti.askRevival.cancel();
    game.gameVars.ask_revival = false;
}

void sweep_up_run(Game& game) {
    // At once: the next runner may appear in this very frame, and right on top of an item box.
    park_pool_objects(game);
    clearSkill(game);
    dismiss_hawk(game);
    stop_ride(game, true);
    end_zephra_mode(game);
    // Which leaves the cloud alone in the sky, where a run may have been left.
    stop_ride_zephra(game);
    leave_wire(game);
    clear_shield(game);
    end_invincibility(game);
    cancel_landing_slow_down(game);
    for (const engine::Timer timer : run_timers(game)) timer.cancel();

    clear_flags(game);
    clear_banners(game);
    game.runner.run.body().set_sensor(false);
    restore_pet(game);
}

void go_main(Game& game) {
    State& state = game.state;
    state.block_touch = state.block_touch_start = state.game_over = state.is_start = false;
    state.fix_pet = true;
    sweep_up_run(game);
    hide_result_screen(game);
    hide_hud(game);

    game.group.ready.show();
    game.sceneFunctions.select_menu(Menu::ready, false);
    // This also lays the floor, slows the world and puts a fresh runner at home.
    load_data(game, Stage::lobby(), {.is_ready = true});
    game.tweens.to(game.elements.gray_bg, {.alpha = 0.3, .time = 200ms});
    reset_pet(game);
    game.elements.pet.play("idle");
    // A change of speed that was still under way may overrule the load's.
    game.timers.after(300ms, [&game] { settle_speed(game, 1); });

    game.audio.stop_all();
    play_music(game, game.tracks.music_ready);
    game.sceneFunctions.back_in_lobby();
}

}  // namespace zephra
