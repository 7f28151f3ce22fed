/*
 * Runs the strip of character cards: choosing, buying, and the panel's opening and closing.
 * Ownership is kept in a copy that create_character_list replaces and purchase_character updates,
 * and card_of turns it into a price and an action for each card. Changes are shown by redrawing
 * the whole strip, so the data has to change before draw_cards runs.
 */
#include "game/lobby/character_shop.hpp"

#include <algorithm>

#include "app/audio.hpp"
#include "app/storage/settings_file.hpp"
#include "game/lobby/character_card.hpp"
#include "game/lobby/panel.hpp"
#include "game/lobby/profile_panel.hpp"
#include "game/lobby/purchases.hpp"
#include "game/lobby/skill_shop.hpp"
#include "game/rules/layout.hpp"
#include "game/run/character_swap.hpp"
#include "ui/modal.hpp"

namespace zephra {

struct CharacterShop {
    engine::ScrollView shop_character_view;
    engine::Group group_character_arr;
    OwnedCharacters ownedCharacters;
    Character selected_character{};  // the last one chosen by its select button
};

namespace {

// A card 130 wide and a gap of 5.
constexpr double card_step = 135;
constexpr int cards_in_view = 3;

void draw_cards(Game& game);

void send_in(Game& game, Character id) {
    end_magnet_preview(game);
    reset_character(game, id, Swap::run);
}

// The cards take their highlight and their buttons from the equipped character, so the redraw
// follows equip_character.
void choose(Game& game, Character id) {
    play_sound(game, game.snd.click_2);
    game.character_shop->selected_character = id;
    send_in(game, id);
    equip_character(game, id);
    draw_cards(game);
}

// One whose sheet cannot be read is not sold: he would be equipped, and no run could start with him.
void buy(Game& game, Character id, Price price) {
    read_runner_sheet(game, id);
    confirm_purchase(game, {ShopTab::character, character_name(game, id), price},
                     {.store = [&game, id] { store_character(game, id); },
                      .then = [&game, id] { purchase_character(game, id, true); }});
}

// An owned character gets no price, which makes its card offer selection. For the others the
// unlocked flag goes into the price. The button keeps that same price by value, so a tap asks for
// what the card shows.
CharacterCard card_of(Game& game, Character id) {
    const OwnedCharacters& characters = game.character_shop->ownedCharacters;
    if (characters.owned[id]) return {.id = id, .on_button = [&game, id] { choose(game, id); }};
    const Price price = character_price(shop_info(id), characters.unlocked[id]);
    return {.id = id, .price = price, .on_button = [&game, id, price] { buy(game, id, price); }};
}

void draw_cards(Game& game) {
    const engine::Group cards = game.character_shop->group_character_arr.clear();
    for (const Character id : all_ids<Character>) {
        create_character(game, cards.add_group({.x = static_cast<int>(id) * card_step}), card_of(game, id));
    }
}

void close_character_shop(Game& game) {
    hideModal(game, game.group.shop_character);
    // After a plain select the two agree and the runner is left alone. purchase_character equips
    // without setting selected_character, so the two can differ after a purchase, and the equipped
    // runner is then sent in again.
    if (game.character != game.character_shop->selected_character) send_in(game, game.character);
    // The profile beneath still shows whoever was equipped before.
    if (game.selected_menu == Menu::profile) open_profile_panel(game);
}

// Second from the left, as far as the strip's ends allow.
double scroll_position_of(Character id) {
    // The furthest card that can stand at the left edge. With 6 characters it is 3: id 2 gives
    // -135, id 0 is held at 0, and id 5 is held at 3 and gives -405. The clamp needs at least
    // three characters.
    const int last_start = static_cast<int>(id_count<Character>) - cards_in_view;
    return -std::clamp(static_cast<int>(id) - 1, 0, last_start) * card_step;
}

}  // namespace

void create_character_shop(Game& game) {
    const auto close = unless_blocked(game, [&game] { close_character_shop(game); });
    const auto panel = game.group.shop_character =
        create_wide_panel(game, "images/title/characters.png", close);

    CharacterShop& strip = *game.character_shop;
    strip.selected_character = game.character;
    // The end padding of 32 makes the strip's end agree with scroll_position_of: n cards reach
    // 135n - 5, and adding 32 and taking off the width of 432 leaves 135(n - 3).
    strip.shop_character_view = panel.add_scroll_view({.x = 20,
                                                       .y = 52,
                                                       .width = 432,
                                                       .height = 222,
                                                       .direction = engine::Scroll::horizontal,
                                                       .padding_end = 32});
    strip.group_character_arr = strip.shop_character_view.add_group();
}

void create_character_list(Game& game, const OwnedCharacters& owned) {
    game.character_shop->ownedCharacters = owned;
    draw_cards(game);
}

void make_select_character(Game& game) {
    end_magnet_preview(game);
    draw_cards(game);
    showModal(game, game.group.shop_character);
    // The first call jumps to -200 at once, so that the second has a fixed place to glide from,
    // wherever the strip was left.
    game.character_shop->shop_character_view.scroll_to(-200).scroll_to(scroll_position_of(game.character),
                                                                       800ms);
}

// The mark is set before the redraw, since card_of reads it. Without `equip` only the mark and the
// cards change, and nothing is saved here.
void purchase_character(Game& game, Character id, bool equip) {
    game.character_shop->ownedCharacters.owned[id] = true;
    if (equip) {
        game.dataTable.equip_character = game.character = id;
        send_in(game, id);
    }
    draw_cards(game);
    if (equip) saveData(game);
}

void close_card(Game& game, engine::Group card) {
    hideModal(game, card);
    // Touch stays blocked for another 200 ms after the popup is hidden, so buttons wrapped in
    // unless_blocked ignore taps during that time.
    game.timers.after(200ms, [&game] { game.state.block_touch = game.state.block_touch_popup = false; });
    // Only the first visible panel in this order is shown again; if none is visible, nothing is.
    for (const engine::Group beneath : {game.group.dogam, game.group.pet, game.group.shop_character}) {
        if (beneath.visible()) return showModal(game, beneath);
    }
}

}  // namespace zephra
