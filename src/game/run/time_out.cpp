/*
 * Decides what follows when the time is up. A relay item carries the run on without a question;
 * otherwise `ask_revival` goes up, and 600ms later the question leads to `revive` or `give_up`.
 * Both lower the flag, which until then keeps further ticks from asking twice. Relay and revival
 * end alike, in a delayed `carry_to_safety`.
 */
#include "game/run/time_out.hpp"

#include "game/rules/companion.hpp"
#include "game/rules/item.hpp"
#include "game/rules/pet_skills.hpp"
#include "game/rules/rides.hpp"
#include "game/run/character_swap.hpp"
#include "game/run/damage.hpp"
#include "game/run/game_over.hpp"
#include "game/run/pause.hpp"
#include "game/scene/launch_button.hpp"
#include "game/scene/magnet.hpp"

namespace zephra {

namespace {

void clear_the_way(Game& game) {
    stop_ride(game);
    switch_field(game.elements.magnet_dasic, false);
}

void carry_to_safety(Game& game) {
    State& state = game.state;
    // The delay leaves time for the run to end or be won, so the state is checked again.
    if (!state.play || state.game_over || state.ending) return;
    start_invincibility(game, BlinkMode::blink, 4000ms);
    if (!state.ride) load_ride(game, Ride::cloud, 2000ms);
    // A runner whose time ran out in a pit was never thrown out of it, which is what gives the jumps back.
    if (!state.jump_line) state.jump_block = false;
}

void carry_on_after(Game& game, Millis delay) {
    withdraw_pet_skill(game);
    game.ti.managed["carry_on"] = game.timers.after(delay, [&game] { carry_to_safety(game); });
}

void relay(Game& game) {
    clear_the_way(game);
    effectRelay(game);
    carry_on_after(game, 500ms);
}

void revive(Game& game) {
    game.gameVars.ask_revival = false;
    resume(game);
    clear_the_way(game);
    if (game.character != game.view_character) reset_character(game, game.character, Swap::relay);
    if (!load_pet(game, game.pet)) regenActionButton(game);
    // The back jump that `offer_revival` paused goes on first: if `resume` returns 200ms, the
    // rescue comes after 500ms.
    carry_on_after(game, game.ti.backJump.resume() + 300ms);
}

void give_up(Game& game) {
    game.gameVars.ask_revival = false;
    if (game.state.pause) resume(game);
    game.ti.backJump.cancel();
    game.gameVars.backJump = false;

    game.runner.run.body().set_sensor(true);
    if (!game.state.game_over) game_over(game);
    game.tweens.to(game.elements.img_gameover, {.alpha = 1, .time = 500ms});
    // With `ask_revival` down, a further tick could put the question again, so the run clock has
    // to go.
    game.ti.main_timer.cancel();
}

void offer_revival(Game& game) {
    // The run may have been left, or won, while the question waited.
    if (!game.gameVars.ask_revival) return;
    // Held while the player decides; `revive` resumes it and `give_up` cancels it.
    game.ti.backJump.pause();
    item::useAsync(
        game, [&game] { revive(game); }, [&game] { give_up(game); });
}

}  // namespace

void time_out(Game& game) {
    if (item::use(game, RunItem::relay)) {
        relay(game);
    } else if (!game.gameVars.ask_revival) {
        game.gameVars.ask_revival = true;
        game.ti.askRevival = game.timers.after(600ms, [&game] { offer_revival(game); });
    }
}

}  // namespace zephra
