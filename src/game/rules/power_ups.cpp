/*
 * Starts and ends the timed shield, magnet and double bonus through state flags, tweens and
 * restartable timers. The shield has two flags: item_shield goes with the bubble, and super_shield
 * lasts until the protection ends. Starting a shield sets both, cracking it drops only the first,
 * and breaking or clearing it drops both.
 */
#include "game/rules/power_ups.hpp"

#include "app/audio.hpp"
#include "game/rules/timed_steps.hpp"
#include "game/run/damage.hpp"
#include "game/scene/magnet.hpp"

namespace zephra {

namespace {

constexpr auto magnet_time = 3200ms;
constexpr auto magnet_time_per_level = 400ms;

constexpr auto x2_timer = "item_x2";

void burst_bubble(Game& game, Millis linger) {
    game.state.item_shield = false;
    play_sound(game, game.snd.shield_crack);
    const engine::Sprite bubble = game.elements.protect.play("protect_2");
    game.tweens.to(bubble, {.x = bubble.x() + 50, .alpha = 0, .delay = linger, .time = 200ms});
}

// Cancelling the timer matters when protection ends early, or its callback would still burst the
// bubble later.
void end_protection(Game& game) {
    game.ti.protect.cancel();
    game.state.super_shield = false;
}

void center_message(Game& game) {
    game.tweens.cancel(game.elements.txt_msg);
    game.elements.txt_msg.move_to(game.W / 2, H / 2).set_scale(1).set_alpha(0);
}

}  // namespace

void run_protect(Game& game, Millis time) {
    game.state.item_shield = game.state.super_shield = true;
    const engine::Sprite bubble = game.elements.protect;
    // A bubble still drifting away from an earlier burst would otherwise fade out over the new
    // shield.
    game.tweens.cancel(bubble);
    bubble.play("protect_1").to_front();
    game.tweens.to(bubble, {.alpha = 1, .time = 200ms});
    restart(game, game.ti.protect, time, [&game] {
        end_protection(game);
        burst_bubble(game, 500ms);
    });
}

void crack_shield(Game& game) {
    burst_bubble(game, 300ms);
}

void break_shield(Game& game) {
    crack_shield(game);
    end_protection(game);
    start_invincibility(game, BlinkMode::none);
}

void clear_shield(Game& game) {
    end_protection(game);
    game.state.item_shield = false;
    game.tweens.cancel(game.elements.protect);
    game.elements.protect.pause().set_alpha(0);
}

void start_item_magnet(Game& game) {
    game.state.item_magnet = true;
    switch_field(game.elements.sprite_anti.move_to(game.runner.run.position()), true);
    // The rings start only if no magnet is running. The test must come before restart, which sets
    // this timer.
    if (!game.ti.magnet) pulse_magnet_rings(game);
    // Level 1 gives the plain 3200 ms, and level 4 gives 3200 + 3 * 400 = 4400 ms.
    const Millis time = magnet_time + (game.skillLevels[Skill::magnet_time] - 1) * magnet_time_per_level;
    restart(game, game.ti.magnet, time, [&game] { end_item_magnet(game); });
}

void start_item_x2(Game& game) {
    if (game.state.item_x2) return;
    game.state.item_x2 = true;
    center_message(game);
    const engine::Node message = game.elements.txt_msg.set_text("Bonus X 2");
    game.tweens.to(message, {.alpha = 1, .time = 100ms});
    game.tweens.to(message, {.x = message.x() + 180,
                             .y = message.y() - 70,
                             .scale = 0.6,
                             .delay = 600ms,
                             .time = 200ms,
                             .ease = Ease::out_quad});
    restart(game, x2_timer, balance.bonus2xTime, [&game] { end_item_x2(game); });
}

void end_item_x2(Game& game) {
    game.state.item_x2 = false;
    // Needed when the bonus is ended early, or the timer would call this function again.
    game.ti.managed[x2_timer].cancel();
    game.tweens.to(
        game.elements.txt_msg,
        {.alpha = 0, .scale = 3, .delay = 500ms, .time = 100ms, .then = [&game] { center_message(game); }});
}

}  // namespace zephra
