/*
 * Presents a new pet on a dark cover that takes the touches from open_reveal until the closing
 * fade has ended. A press on the cover calls gacha_close, which is ignored until allow_close has
 * run. It then clears the content, fades the cover out and leaves the rest to finish_closing,
 * which gives touches back and sends the card to the profile button. One Reveal serves every
 * showing, so has_pet, possible_close and card are each reset at the moment they are used.
 */
#include "game/progression/reveal.hpp"

#include <utility>

#include "app/audio.hpp"
#include "game/progression/card_detail.hpp"
#include "game/progression/pet_card.hpp"
#include "game/progression/pet_preview.hpp"
#include "ui/buttons.hpp"
#include "ui/colors.hpp"

namespace zephra {

struct Reveal {
    engine::Group root;
    engine::Shape gray_bg_gacha;
    engine::Group content;  // all that goes when it closes, but for the card
    // Hangs from root and not from content, so that clearing the content leaves it there to fly to
    // the profile button.
    engine::Group card;
    engine::Button btn_view;
    bool has_pet = false;
    bool possible_close = false;
    engine::Callback on_close;
};

namespace {

constexpr auto fade_time = 200ms;
constexpr engine::Vec2 card_place{45, 50};

// Starts fully transparent, so the cover can take touches before anything is seen of it.
engine::Shape add_cover(const Game& game, engine::Group parent, engine::Color color) {
    return parent.add_rect(
        {.width = game.W, .height = H, .color = color, .anchor = Anchor::top_left, .alpha = 0});
}

// White is full at 1000 ms, holds until 1500 and is gone at 2000. The card slides in during the
// hold. The clear shape stays in the content until the reveal closes.
void flash(Game& game) {
    const auto white = add_cover(game, game.reveal->content, engine::white);
    game.tweens.to(white, {.alpha = 1, .time = 1000ms});
    game.tweens.to(white, {.alpha = 0, .delay = 1500ms, .time = 500ms});
}

void add_radiance(Game& game, engine::Vec2 place) {
    const auto rays = game.reveal->content.add_image("images/gacha/radiance.png",
                                                     {.x = place.x, .y = place.y, .scale = 0.1});
    game.tweens.to(rays, {.scale = 1, .time = 300ms, .ease = Ease::out_quad});
    // A turn in twenty seconds, for longer than anyone will look.
    game.tweens.to(rays, {.rotation = 360 * 180, .time = 1h});
}

// Swings the button from side to side in 26 steps of 20 ms, each smaller than the last: 10
// degrees, then -9.6, 9.2 and so on down to 0, which leaves it upright. The delay of 450 ms starts
// the shaking just before the card, in flight for 500 ms, arrives.
void wiggle_profile_button(Game& game) {
    constexpr auto step = 20ms;
    Millis delay = 450ms;
    for (int n = 50; n >= 0; n -= 2, delay += step) {
        const double angle = (n % 4 == 0 ? -0.2 : 0.2) * n;
        game.tweens.to(game.elements.btn_profile, {.rotation = angle, .delay = delay, .time = step});
    }
}

void send_card_to_profile(Game& game) {
    // Takes the card out of the shared state, so that the next reveal does not begin with this
    // one. The handle is empty if this reveal dealt no card.
    const engine::Group card = std::exchange(game.reveal->card, {});
    if (!card) return;
    const auto [x, y] = game.elements.btn_profile.screen_bounds().center();
    play_sound(game, game.snd.ninjamon_into_profile);
    game.tweens.to(
        card.set_anchor(Anchor::center),
        {.x = x, .y = y, .alpha = 0, .scale = 0.1, .rotation = 1080, .time = 500ms, .then = [card] {
             card.remove();
         }});
}

void finish_closing(Game& game) {
    Reveal& reveal = *game.reveal;
    // Fading alone is not enough, since the cover takes touches even at an alpha of 0.
    reveal.gray_bg_gacha.hide().set_hit_testable(false);
    game.state.block_touch_gacha = false;
    // A bought pet's popup is still open beneath.
    game.state.block_touch = game.state.block_touch_popup;
    if (std::exchange(reveal.has_pet, false)) wiggle_profile_button(game);
    send_card_to_profile(game);
}

}  // namespace

void create_reveal(Game& game) {
    Reveal& reveal = *game.reveal;
    reveal.root = game.gameVars.this_scene.add_group();
    reveal.gray_bg_gacha = add_cover(game, reveal.root, engine::black);
    // Set once for all reveals. Presses that come too early or twice are turned away in
    // gacha_close.
    reveal.gray_bg_gacha.on_press([&game] { gacha_close(game); });
    reveal.content = reveal.root.add_group();
}

engine::Group open_reveal(Game& game, engine::Callback on_close) {
    Reveal& reveal = *game.reveal;
    reveal.on_close = std::move(on_close);
    reveal.root.to_front();
    reveal.gray_bg_gacha.show().set_hit_testable(true);
    game.state.block_touch = game.state.block_touch_gacha = true;
    // A child of the content, so the caller's props go when the reveal closes and need no clean-up
    // of their own.
    return reveal.content.add_group();
}

void darken_reveal(Game& game) {
    game.tweens.to(game.reveal->gray_bg_gacha, {.alpha = 0.8, .time = fade_time});
}

void invite_tap(Game& game) {
    // The words need a ground that hides both the panel's tip and the flash.
    game.reveal->content.add_rect(
        {.y = H, .width = game.W, .height = 50, .color = {24, 15, 30}, .anchor = Anchor::bottom_left});
    game.reveal->content.add_text(game._s("screen_touch"),
                                  {.x = game.W / 2, .y = H - 13, .size = 13, .emboss = true});
}

void new_card(Game& game, const OwnedPet& pet) {
    Reveal& reveal = *game.reveal;
    flash(game);
    // Starts one card's width beyond the left edge, out of sight until it slides in.
    const auto card = reveal.card = make_card(game, reveal.root, pet, {-card_size.x, card_place.y});
    // Keeps a copy of the id, because `pet` is a reference that may be gone by the time the button
    // is pressed.
    const auto view = [&game, card, id = pet.item_id] {
        card.remove();
        show_card_detail(game, id);
    };
    reveal.btn_view = add_button(game, card, "images/btn/view.png",
                                 {.x = card_button_place.x, .y = card_button_place.y, .on_release = view});
    game.tweens.to(card, {.x = card_place.x, .delay = 1000ms, .time = 500ms});
}

void new_pet(Game& game, Pet id, std::string_view result_line) {
    Reveal& reveal = *game.reveal;
    // Remembered for finish_closing, which shakes the profile button only if a pet was shown.
    reveal.has_pet = true;
    const engine::Vec2 place{game.W / 2 + 100, H / 2};
    // The pet is the player's by now, and its card shows it: what cannot be read of its show is only named.
    game.engine.errors.guard([&] {
        add_radiance(game, place);
        add_pet_preview(game, reveal.content, id, place);
    });
    // Lies 35 above the bottom edge, within the 50 that invite_tap paints over, so it has to be
    // added after that call or the ground would cover it.
    reveal.content.add_text(result_line, {.x = game.W / 2,
                                          .y = H - 35,
                                          .size = 16,
                                          .color = color::yellow,
                                          .emboss = true,
                                          .max_width = game.W - 30});
}

void allow_close(Game& game) {
    game.reveal->possible_close = true;
}

void reveal_purchase(Game& game, const OwnedPet& pet) {
    open_reveal(game);
    darken_reveal(game);
    new_card(game, pet);
    invite_tap(game);
    new_pet(game, pet.item_id);
    allow_close(game);
}

void gacha_close(Game& game) {
    Reveal& reveal = *game.reveal;
    // Reads and clears the permission in one step, so a second press during the fade cannot start
    // the closing again.
    if (!std::exchange(reveal.possible_close, false)) return;
    reveal.content.clear();
    // During the fade and the flight the card is still on screen, and a press on its button would
    // remove it midway.
    reveal.btn_view.set_enabled(false);
    // A tap can come before the card has finished sliding in, at 1500 ms, or the cover darkening.
    // Tweens left running would pull against the ones that close the reveal.
    game.tweens.cancel(reveal.card);
    game.tweens.cancel(reveal.gray_bg_gacha);
    game.tweens.to(reveal.gray_bg_gacha,
                   {.alpha = 0, .time = fade_time, .then = [&game] { finish_closing(game); }});
    // Runs as the fade begins, not when it ends: touches stay blocked for another 200 ms, and the
    // card has not left yet.
    if (reveal.on_close) reveal.on_close();
}

}  // namespace zephra
