/*
 * Puts one capsule stand per currency on the panel and runs a draw from the tap to the prize.
 * draw_gacha rolls first, then gives spend the price and two callbacks: store_prize records the
 * prize, and hand_over updates the pets in memory and starts the show. The capsules live in
 * game.gacha and are filled by create_gacha_panel, which therefore has to run before
 * open_gacha_panel or a draw.
 */
#include "game/progression/gacha_panel.hpp"

#include "app/audio.hpp"
#include "app/shop.hpp"
#include "app/storage/settings_file.hpp"
#include "game/lobby/panel.hpp"
#include "game/lobby/select_menu.hpp"
#include "game/lobby/shortage.hpp"
#include "game/progression/capsule.hpp"
#include "game/progression/collection.hpp"
#include "game/progression/missions.hpp"
#include "game/progression/owned_pets.hpp"
#include "game/progression/pet_panels.hpp"
#include "game/progression/spending.hpp"
#include "ui/buttons.hpp"

namespace zephra {

struct Gacha {
    ById<Currency, Capsule> capsules;
};

namespace {

struct Stand {
    double x;
    int price;
    const char* capsule;
    const char* button;
};

constexpr ById<Currency, Stand> stands{{{
    {100, shop.priceNinjamon, "images/gacha/capsule_normal", "images/gacha/btn_gold.png"},
    {260, 20, "images/gacha/capsule_rich", "images/gacha/btn_gem.png"},
}}};

void store_prize(Game& game, const GachaResult& result) {
    if (const auto* card = std::get_if<CardPrize>(&result)) {
        store_pet(game, card->pet);
        // card_prize leaves refund_price at 0 for everything but a refund, so the other cards
        // change the wallet by nothing and need no test here.
        change_wallet(game, {.gold = static_cast<double>(card->refund_price)});
    } else {
        // Reached only when get_if found no card, so the variant is sure to hold an ItemPrize and
        // std::get cannot throw.
        const auto& pack = std::get<ItemPrize>(result);
        store_items(game, pack.item_id, pack.amount);
    }
    // Card and item draws alike count once; the last argument asks for a toast if this completes a
    // mission.
    update_mission(game, Division::accrue_gacha_use, 1, true);
}

// The glow lies under the capsule of the last draw, the gold one before the first.
void light_stand(Game& game, Currency in_use) {
    // One pass switches the chosen glow on and the rest off, so the former stand need not be
    // remembered.
    for (const Currency currency : all_ids<Currency>) {
        game.gacha->capsules[currency].glow.set_visible(currency == in_use);
    }
}

// The prize is the player's before the show begins, and whatever becomes of the show.
void hand_over(Game& game, Currency currency, const GachaResult& result) {
    const auto* card = std::get_if<CardPrize>(&result);
    if (card) keep_pet(game, card->pet);
    // Every capsule stops, not just the one drawn from. The callback given to the show runs
    // open_gacha_panel, which calls rotate_gacha for each of them again.
    for (Capsule& capsule : game.gacha->capsules) capsule.wobble.cancel();
    light_stand(game, currency);
    show_gacha_result(game, game.gacha->capsules[currency], result, [&game] { open_gacha_panel(game); });
    if (!card) saveData(game);
}

void draw_gacha(Game& game, Currency currency) {
    // Either flag ends the draw before anything is rolled or charged.
    if (game.state.block_touch || game.state.block_touch_gacha) return;
    play_sound(game, game.snd.slot_btn_ok);
    // Rolled before the payment, so that storing and showing share one and the same result.
    const GachaResult result = roll_gacha(game.random, currency, game.arr.arr_pet);
    // The callbacks refer to locals of this function, so spend must not keep them beyond its
    // return.
    const bool paid = spend(game, {.price = {currency, stands[currency].price},
                                   .store = [&] { store_prize(game, result); },
                                   .then = [&] { hand_over(game, currency, result); }});
    if (!paid) offer_currency_shop(game, currency);
}

void add_stand(Game& game, engine::Group panel, Currency currency) {
    const Stand& stand = stands[currency];
    game.gacha->capsules[currency] = make_capsule(panel, stand.capsule, {stand.x, 126});
    // The handler takes currency by value because it is called long after this function has
    // returned. The price label is added to the button itself, so its position is relative to the
    // button.
    add_button(game, panel, stand.button,
               {.x = stand.x, .y = 218, .on_release = [&game, currency] { draw_gacha(game, currency); }})
        .add_text(join(stand.price),
                  {.x = 59, .y = -2, .size = 15, .anchor = Anchor::right, .max_width = 44});
}

}  // namespace

void create_gacha_panel(Game& game) {
    const auto panel = game.group.gacha = create_panel(game);
    add_picture(panel, game._s("images/gacha/background.png"));
    add_title(game, panel, "images/title/gacha.png");
    add_collection_button(game, panel, {284, 24});
    for (const Currency currency : all_ids<Currency>) add_stand(game, panel, currency);
    light_stand(game, Currency::gold);
    game.elements.txt_desc_gacha =
        panel.add_text(game._s("gacha_desc_1"), {.x = 180, .y = 259, .size = 12, .max_width = 316});
}

void open_gacha_panel(Game& game) {
    for (Capsule& capsule : game.gacha->capsules) rotate_gacha(game, capsule);
}

engine::Button add_gacha_button(Game& game, engine::Group parent, engine::Vec2 place) {
    const auto go = [&game] {
        // Tested before both steps, so a blocked tap neither closes the pet panels nor changes the
        // menu.
        if (game.state.block_touch) return;
        close_pet_panels(game);
        select_menu(game, Menu::gacha);
    };
    return add_button(game, parent, "images/btn/gacha.png", {.x = place.x, .y = place.y, .on_release = go});
}

}  // namespace zephra
