/*
 * Times a stage's greetings against the wipe that hides the change of scene. The banners wait out
 * `entry_delay`, and their later phases hang on tween delays and callbacks, so the functions
 * return at once. The delayed callbacks for the pet and the clock check the game state when they
 * fire, because the run can change in the meantime.
 */
#include "game/run/stage_entry.hpp"

#include "app/audio.hpp"
#include "game/scene/magnet.hpp"
#include "game/scene/start_coin.hpp"

namespace zephra {

namespace {

constexpr auto entry_delay = 500ms;  // the wipe covers the screen until then
constexpr auto banner_fade = 200ms;

// Called when the fade-in ends, 700ms after the announcement. The 1500ms wait then runs to 2200ms,
// just when the banner's drift ends (500 + 1700).
void sweep_banner_away(Game& game, engine::Node banner) {
    game.ti.change_stage_2 =
        game.tweens.to(banner, {.x = banner.x() + 350, .alpha = 0, .delay = 1500ms, .time = banner_fade});
}

void leave_dasic_behind(Game& game) {
    if (game.state.selected_pet != Pet::dasic || !game.state.sky) return;
    game.elements.pet.hide().body().set_active(false);
    game.elements.pet_shield.pause().set_alpha(0);
    switch_field(game.elements.magnet_dasic, false);
}

}  // namespace

void announce_world(Game& game, int world) {
    if (world == game.last_level) return;
    game.last_level = world;

    const engine::Node banner = game.elements.stage[world - 1].set_x(game.W / 2 - 20);
    game.tweens.to(banner, {.x = 20, .delta = true, .delay = entry_delay, .time = 1700ms});
    game.ti.change_stage = game.tweens.to(
        banner, {.alpha = 1, .delay = entry_delay, .time = banner_fade, .then = [&game, banner] {
                     sweep_banner_away(game, banner);
                 }});
}

void announce_sky(Game& game) {
    game.timers.after(entry_delay, [&game] { leave_dasic_behind(game); });
    play_sound(game, game.snd.fever_time);
    game.ti.main_timer.pause();

    const engine::Node banner = game.elements.img_bonus;
    game.tweens.to(banner, {.alpha = 1, .delay = entry_delay, .time = banner_fade});
    // Set up together with the fade-in, so it counts from the same start: 500 + 200 + 2000 puts it
    // at 2700ms.
    game.tweens.to(banner, {.alpha = 0, .delay = entry_delay + banner_fade + 2000ms, .time = banner_fade});
}

void drop_bonus_clock(Game& game) {
    game.ti.managed["bonus_clock"] = game.timers.after(1000ms, [&game] {
        if (!game.state.play || game.state.game_over) return;
        // Read at the drop, since the runner may have moved during that second.
        const engine::Node run = game.runner.run;
        startCoin(game, ObjectType::clock, {.x = run.x() + 50, .y = run.y() - 100, .is_gravity = true});
    });
}

}  // namespace zephra
