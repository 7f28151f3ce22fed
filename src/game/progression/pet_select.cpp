/*
 * Shows the owned pets as a strip of cards behind a fixed gacha card, and lets the player equip or
 * release one. create_pet_select must run first: it makes the panel, the scroll view and the empty
 * group that the other functions fill. deal_pet_cards replaces only what is in that group, and
 * gives each card its button by comparing it with game.pet.
 */
#include "game/progression/pet_select.hpp"

#include "game/lobby/panel.hpp"
#include "game/progression/card_detail.hpp"
#include "game/progression/collection.hpp"
#include "game/progression/gacha_panel.hpp"
#include "game/progression/pet_card.hpp"
#include "game/progression/pet_panels.hpp"
#include "game/progression/upgrades.hpp"
#include "ui/buttons.hpp"
#include "ui/modal.hpp"

namespace zephra {

struct PetSelect {
    engine::ScrollView pet_view;
    engine::Group cards;
    engine::Timer blockSelectPet;  // runs while a second choice is ignored
};

namespace {

constexpr double card_pitch = 135;
constexpr int cards_in_view = 3;
constexpr auto choice_gap = 500ms;

void choose(Game& game, Pet id) {
    engine::Timer& blocked = game.pet_select->blockSelectPet;
    if (game.state.block_touch || blocked) return;
    // The callback is empty because the timer matters only by running: for half a second it turns
    // down a choice on any card.
    blocked = game.timers.after(choice_gap, [] {});
    select_pet(game, id);
}

// Minds the touch block but not the timer, so a release right after a choice goes through.
void release(Game& game) {
    if (!game.state.block_touch) select_pet(game, std::nullopt);
}

void add_controls(Game& game, engine::Group card, Pet id) {
    // The tap area ends at 132 of the card's 216, well above the button at 194, so that the two do
    // not compete for a touch.
    add_detail_tap(game, card, {0, 0, card_size.x, 132}, id);
    const auto [x, y] = card_button_place;
    if (game.pet == id) {
        card.add_image(game._s("images/btn/use_now.png"), {.x = x, .y = 83, .scale = 0.6});
        add_button(game, card, "images/btn/release.png",
                   {.x = x, .y = y, .on_release = [&game] { release(game); }});
    } else {
        // The id is captured by value, as the button outlives this call.
        add_button(game, card, "images/btn/select.png",
                   {.x = x, .y = y, .on_release = [&game, id] { choose(game, id); }});
    }
}

// Glides to where the equipped pet's card is the second from the left, as far as the ends allow.
void scroll_to_equipped(Game& game) {
    constexpr double past_gacha_card = 130;
    constexpr double start_when_first = 330;
    const auto& owned = game.arr.arr_pet;
    const int count = std::ssize(owned);
    // With three pets or fewer there is nothing to glide to. This also keeps the upper bound of
    // the clamp below at 1 or more, and std::clamp is undefined when its bounds cross.
    if (count <= cards_in_view) return;

    const auto equipped = std::ranges::find(owned, game.pet, &OwnedPet::item_id);
    // No match, as when no pet is equipped, counts as the first card.
    const int index = equipped == owned.end() ? 0 : equipped - owned.begin();
    // With 6 pets and the equipped one at index 3, the clamp gives 2 and the target is 130 + 2 *
    // 135 = 400, reached from 265. At index 5 the clamp stops at 3, for a target of 535. At index
    // 0 the glide runs the other way, from 330 back to 130.
    const double target = past_gacha_card + std::clamp(index - 1, 0, count - cards_in_view) * card_pitch;
    const double start = index == 0 ? start_when_first : target - card_pitch;
    game.pet_select->pet_view.scroll_to(-start).scroll_to(-target, 800ms);
}

}  // namespace

void create_pet_select(Game& game) {
    const auto panel = game.group.pet =
        create_wide_panel(game, "images/title/ninjamon.png", [&game] { hideModal(game, game.group.pet); });
    add_collection_button(game, panel, {392, 28});

    PetSelect& select = *game.pet_select;
    select.pet_view = panel.add_scroll_view({.x = 31,
                                             .y = 50,
                                             .width = 410,
                                             .height = 224,
                                             .direction = engine::Scroll::horizontal,
                                             .padding_end = 5});
    // Added to the view and not to the cards group, so it survives each new deal.
    select.pet_view.add_image(game._s("images/ui_png/ninmon/gacha_card.png"), {.anchor = Anchor::top_left});
    add_gacha_button(game, select.pet_view, card_button_place);
    select.cards = select.pet_view.add_group();
}

void deal_pet_cards(Game& game) {
    const auto cards = game.pet_select->cards.clear();
    double x = card_pitch;  // the first place is the gacha's
    for (const OwnedPet& pet : game.arr.arr_pet) {
        add_controls(game, make_card(game, cards, pet, {x, 0}), pet.item_id);
        x += card_pitch;
    }
}

void show_pet_select(Game& game) {
    if (game.group.pet.visible()) return;
    showModal(game, game.group.pet);
    deal_pet_cards(game);
    // Needed for a short strip, where scroll_to_equipped returns without scrolling and the view
    // would stay where it was last left.
    game.pet_select->pet_view.scroll_to(0);
    scroll_to_equipped(game);
}

}  // namespace zephra
