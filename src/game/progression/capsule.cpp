/*
 * Plays a capsule's idle wobble and the timed show that reveals a prize. The show is a chain of
 * steps: play_from runs one, waits for the time it returns and then runs the next. The steps share
 * a Show value, whose props group holds the moving pictures and is emptied as the scene changes. A
 * card ends in the reveal and an item in a dialog, and closing either brings the capsule back.
 */
#include "game/progression/capsule.hpp"

#include <utility>

#include "app/audio.hpp"
#include "game/progression/reveal.hpp"
#include "ui/dialog.hpp"

namespace zephra {

namespace {

// The glow shrinks to this size between shows: light_up grows it to 1, and take_the_stage brings
// it back.
constexpr double glow_at_rest = 0.1;
constexpr double close_up = 1.3;

// One cycle swings to minus the angle, to plus the angle and back to zero, one step each, so a
// shake lasts 3 * cycles * step.
struct Shake {
    double angle;
    Millis step;
    int cycles = 1;
};

constexpr Shake idle_shake{5, 50ms};
// Played one after another. The last runs three cycles of 3 * 15 ms, or 135 ms, and the whole row
// takes 1155 ms.
constexpr Shake death_throes[] = {{5, 50ms}, {7, 70ms}, {10, 100ms},  {15, 50ms},
                                  {5, 40ms}, {5, 30ms}, {10, 15ms, 3}};

// Starts after `delay`, and returns when, counted from now, it will be over.
Millis broken_gacha(Game& game, engine::Node capsule, const Shake& shake, Millis delay = 0ms) {
    for (int cycle = 0; cycle < shake.cycles; ++cycle) {
        for (const double rotation : {-shake.angle, shake.angle, 0.0}) {
            // All the swings are queued at once; the growing delay is what keeps them in sequence.
            game.tweens.to(capsule, {.rotation = rotation, .delay = delay, .time = shake.step});
            delay += shake.step;
        }
    }
    return delay;
}

// Copied into the timer of each step, so the capsule and the result passed to show_gacha_result
// need not live until the end. Only the game is held by reference.
struct Show {
    Game& game;
    Capsule capsule;
    GachaResult result;
    engine::Group props;  // above the overlay; emptied when the result closes

    engine::Vec2 center() const { return game.engine.display.center(); }
    engine::Image add(std::string_view part, engine::Vec2 place, double scale) const {
        return props.add_image(join(capsule.look, part, ".png"),
                               {.x = place.x, .y = place.y, .scale = scale});
    }
};

// The steps of the show. Each starts its motions and returns the time until the next.

Millis light_up(const Show& show) {
    constexpr auto time = 100ms;
    show.game.tweens.to(show.capsule.glow, {.scale = 1, .time = time, .ease = Ease::in_out_quad});
    return time;
}

// The panel lies under the overlay, so from here on a double plays the capsule.
Millis rise(const Show& show) {
    constexpr auto time = 200ms;
    // The original is hidden and its place taken in screen coordinates, because the double hangs
    // in another group.
    const engine::Vec2 home = show.capsule.whole.hide().screen_bounds().center();
    show.game.tweens.to(show.add("", home, 1), {.y = home.y - 20, .time = time, .ease = Ease::in_out_quad});
    return time;
}

// Relies on the double being the first thing added to the props. rise adds it and split clears it
// away, so only the steps between them may ask for it.
engine::Node the_double(const Show& show) {
    return show.props.children().front();
}

Millis take_the_stage(const Show& show) {
    constexpr auto time = 500ms;
    constexpr auto suspense = 500ms;
    show.game.tweens.to(show.capsule.glow, {.scale = glow_at_rest, .time = 200ms});
    darken_reveal(show.game);
    show.game.tweens.to(the_double(show), {.x = show.center().x,
                                           .y = show.center().y,
                                           .scale = close_up,
                                           .time = time,
                                           .ease = Ease::in_out_quad});
    // The travel takes half the time; the double then rests for another 500 ms before it shakes.
    return time + suspense;
}

Millis shake(const Show& show) {
    Millis time = 0ms;
    // Each shake returns when it will be over, and that becomes the delay of the next.
    for (const Shake& throe : death_throes) time = broken_gacha(show.game, the_double(show), throe, time);
    return time;
}

Millis burst(const Show& show) {
    show.props.add_sprite(show.game.engine.sprites.factory({"eff_ninmon"}), "eff_ninmon",
                          {.x = show.center().x, .y = show.center().y, .scale = 1.9, .playing = true});
    play_sound(show.game, show.game.snd.change);
    return 500ms;
}

Millis split(const Show& show) {
    constexpr auto time = 500ms;
    // Takes away the double and the burst, so the two halves can start from the same place at the
    // same scale. One drops by 200 while the other flies up to the right with a full turn.
    show.props.clear();
    show.game.tweens.to(show.add("2", show.center(), close_up),
                        {.y = 200, .delta = true, .time = time, .ease = Ease::in_quad});
    show.game.tweens.to(
        show.add("1", show.center(), close_up),
        {.x = 300, .y = -300, .rotation = 360, .delta = true, .time = time, .ease = Ease::in_quad});
    // A card is brought in while the halves fly apart; an item waits for its dialog in the next
    // step.
    if (const auto* card = std::get_if<CardPrize>(&show.result)) new_card(show.game, card->pet);
    invite_tap(show.game);
    return time;
}

// The pet is described as it is after the prize: a level of 4 is told as a rise from 3 to 4. A new
// card gets an empty line.
std::string result_line(const Game& game, const CardPrize& card) {
    using enum CardPrize::Type;
    const OwnedPet& pet = card.pet;
    switch (card.type) {
        case max_level: return game._s("gacha_get_max_level", pet.level - 1, pet.level, pet.max_level);
        case level: return game._s("gacha_get_level", pet.level - 1, pet.level);
        case refund: return game._s("gacha_get_refund", card.refund_price);
        case new_card: break;
    }
    return {};
}

void announce_items(Game& game, RunItem id) {
    const auto close = [&game] {
        closeDialog(game, true);
        // The dialog lies over the reveal, so its button has to end that as well.
        gacha_close(game);
    };
    const double total = game.dataTable.item_num[id];
    dialog(game, {.kind = DialogKind::mission_complete,
                  .text = game._s("item_get"),
                  .on_ok = close,
                  .reward = {RewardType::item, std::string(text_of(id)), total}});
}

Millis present(const Show& show) {
    show.props.clear();
    if (const auto* card = std::get_if<CardPrize>(&show.result)) {
        new_pet(show.game, card->pet.item_id, result_line(show.game, *card));
    } else {
        announce_items(show.game, std::get<ItemPrize>(show.result).item_id);
    }
    // For items too: another dialog may take the place of theirs, and with it the only way out.
    allow_close(show.game);
    return 0ms;
}

// The order matters: rise makes the double that the next two steps move, and split clears it
// before the prize is presented.
constexpr std::array steps{light_up, rise, take_the_stage, shake, burst, split, present};

// The prize is stored before the show begins, so a step that fails, such as on a picture that cannot be
// read, is named and the show goes on: stopped half way, its overlay would take every tap for good.
void play_from(const Show& show, std::size_t step) {
    // Stays zero when the step fails, so the next one follows without a pause.
    Millis wait = 0ms;
    show.game.engine.errors.guard([&] { wait = steps[step](show); });
    if (step + 1 < steps.size()) show.game.timers.after(wait, [show, step] { play_from(show, step + 1); });
}

}  // namespace

Capsule make_capsule(engine::Group panel, std::string look, engine::Vec2 home) {
    // Anchored at its bottom edge, 52 below the capsule's centre, so the glow grows upwards from
    // there when it is scaled.
    const auto glow =
        panel.add_image("images/gacha/glow.png",
                        {.x = home.x, .y = home.y + 52, .anchor = Anchor::bottom, .scale = glow_at_rest});
    const auto whole = panel.add_image(look + ".png", {.x = home.x, .y = home.y});
    return {.look = std::move(look), .whole = whole, .glow = glow};
}

void rotate_gacha(Game& game, Capsule& capsule) {
    const Millis rest = 1000ms + game.random.fraction() * 4000ms;
    // Cancelled first, so that a second call does not leave two wobbles running on one capsule.
    capsule.wobble.cancel();
    capsule.wobble =
        game.timers.after(broken_gacha(game, capsule.whole, idle_shake) + rest, [&game, &capsule] {
            // Checked when the rest is over. Once another menu is selected the chain ends, and it
            // takes a new call to start it again.
            if (game.selected_menu == Menu::gacha) rotate_gacha(game, capsule);
        });
}

void show_gacha_result(Game& game, const Capsule& capsule, const GachaResult& result,
                       engine::Callback on_close) {
    const auto restock = [&game, whole = capsule.whole, then = std::move(on_close)] {
        // Made transparent before it is shown, so the capsule fades in and does not flash up at
        // full strength.
        game.tweens.to(whole.set_alpha(0).show(), {.alpha = 1, .time = 500ms});
        then();
    };
    play_from({game, capsule, result, open_reveal(game, restock)}, 0);
}

}  // namespace zephra
