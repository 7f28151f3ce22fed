/*
 * Creates the labels that pop up during a run and plays their short animations. Labels are reused,
 * so each pop first cancels what is left of the last one and resets what that changed. Score and
 * gold share a place, and take_turn() hides one before the other is shown. The runner's and the
 * pet's labels sit in groups of their own, which are kept in game.group so that they can be moved
 * as one.
 */
#include "game/scene/geometry.hpp"
#include "game/scene/hud_parts.hpp"
#include "ui/effects.hpp"

namespace zephra {

namespace {

constexpr auto pop_time = 100ms;

ByGain<engine::BitmapText> add_gain_labels(engine::Group parent, engine::Vec2 at, Anchor anchor) {
    return {add_label(parent, silver_font, at, anchor), add_label(parent, gold_font, at, anchor)};
}

// It is flipped in a mirrored world, so that its texts read the right way.
engine::Group add_follower(const Game& game, double x) {
    const engine::Group group = game.group_main.add_group({.x = x, .y = 250});
    if (game.state.reverse) group.set_x_scale(-1);
    return group;
}

// The two share a place, so the newer one takes it.
template <class Part>
Part take_turn(Game& game, const ByGain<Part>& parts, Gain gain) {
    // Both are cancelled, since a tween still waiting on the hidden part could change its alpha
    // again.
    game.tweens.cancel(parts.score);
    game.tweens.cancel(parts.gold);
    parts.of(gain == Gain::score ? Gain::gold : Gain::score).set_alpha(0);
    return parts.of(gain);
}

void pop_label(Game& game, const IconLabel& label, std::string_view text) {
    // Counted from the start: in by 100 ms, fading from 900 ms, gone at 1000 ms.
    constexpr auto stay = pop_time + 800ms;
    for (const engine::Node part : {engine::Node{label.text}, engine::Node{label.icon}}) {
        game.tweens.cancel(part);
        game.tweens.to(part, {.alpha = 1, .time = pop_time});
    }
    // The last pop left the text at scale 1, so it goes back to 0.7 before growing again.
    label.text.set_text(text).set_scale(label_scale);
    game.tweens.to(label.text, {.alpha = 0, .scale = 1, .delay = stay, .time = pop_time});
    game.tweens.to(label.icon, {.alpha = 0, .delay = stay, .time = pop_time});
}

}  // namespace

void create_pops(Game& game) {
    Hud& hud = *game.hud;
    const engine::ImageOptions beside{.x = -2, .width = 24, .anchor = Anchor::right};
    hud.bonus = add_gain_labels(game.gameVars.this_scene, {12, 66}, Anchor::left);
    // This name reaches the score label only; the gold one is found through hud.bonus.
    game.elements.txt_bonus = hud.bonus.score;

    const engine::Group runner = game.group.character_ui = add_follower(game, runner_labels_x);
    hud.time_change = {add_label(runner, silver_font, {}, Anchor::left),
                       add_hidden(runner, "images/clock.png", beside)};
    hud.runner_gain = add_gain_labels(runner, {}, Anchor::center);

    const engine::Group pet = game.group.pet_ui = add_follower(game, 380);
    hud.pet_gain = add_label(pet, silver_font, {}, Anchor::left);
    hud.pet_icon = {add_hidden(pet, "images/score.png", beside),
                    add_hidden(pet, "images/coin_ui.png", beside)};
}

void pop_seconds(Game& game, double seconds) {
    // A negative number brings its own minus sign, so only the plus is added; 0 gets one too.
    pop_label(game, game.hud->time_change, join(seconds < 0 ? "" : "+", seconds));
}

void pop_bonus(Game& game, Gain gain, std::string_view text) {
    pop_text(game, take_turn(game, game.hud->bonus, gain), text);
}

void pop_over_runner(Game& game, Gain gain, int amount) {
    const engine::BitmapText label = take_turn(game, game.hud->runner_gain, gain);
    // The last pop ended at -50, so the label is put back at -20 before it rises again.
    label.set_text(join("+", amount)).set_y(-20);
    game.tweens.to(label, {.alpha = 1, .time = pop_time});
    game.tweens.to(label, {.y = -50, .alpha = 0, .delay = pop_time + 500ms, .time = 500ms});
}

void pop_over_pet(Game& game, Gain gain, int amount) {
    // The pet has one text for both gains, so just the icons take turns; pop_label() then cancels
    // the text's old tweens.
    pop_label(game, {game.hud->pet_gain, take_turn(game, game.hud->pet_icon, gain)}, join("+", amount));
}

}  // namespace zephra
