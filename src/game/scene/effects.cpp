/*
 * Shows a smoke puff at the runner and blinks the jump prompt, using elements that already exist.
 */
#include "game/scene/effects.hpp"

#include "game/scene/geometry.hpp"

namespace zephra {

void puff_smoke(Game& game, Millis time) {
    const engine::Sprite smoke = game.elements.eff_fung01;
    // Otherwise the end of an earlier puff would park this one too soon.
    game.tweens.cancel(smoke);
    smoke.play("eff_fung01").move_to(game.runner.run.position()).to_front();
    game.tweens.to(smoke, {.time = time, .then = [&game] { park_smoke(game); }});
}

void park_smoke(Game& game) {
    game.elements.eff_fung01.prepare("eff_fung01").move_to(cast_parking);
}

void start_jump(Game& game) {
    // The tutorial's line has the top of the screen.
    game.elements.high.set_y(game.gameVars.tutorial ? 220 : 35);
    // A second start replaces the old timer, so two never blink against each other.
    game.ti.timer_jump.cancel();
    game.ti.timer_jump = game.timers.every(
        100ms, [prompt = game.elements.high] { prompt.set_alpha(prompt.alpha() == 1 ? 0.5 : 1); });
}

void stop_jump(Game& game) {
    // The timer goes first, or its next tick would show the prompt again.
    game.ti.timer_jump.cancel();
    game.elements.high.set_alpha(0);
}

}  // namespace zephra
