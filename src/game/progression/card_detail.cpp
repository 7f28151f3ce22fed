/*
 * Shows one pet in a popup, offering a level-up if the player owns it and a purchase if not.
 * create_card_detail builds the frame once and has to run first; show_card_detail empties the
 * content group and fills it again, so one path serves both opening and redrawing. Ownership and
 * level are looked up at each call, so a change to the pet appears only when the popup is shown
 * again.
 */
#include "game/progression/card_detail.hpp"

#include "game/lobby/buy_button.hpp"
#include "game/lobby/character_shop.hpp"
#include "game/progression/owned_pets.hpp"
#include "game/progression/pet_card.hpp"
#include "game/progression/pet_class.hpp"
#include "game/progression/pet_texts.hpp"
#include "game/progression/reveal.hpp"
#include "game/progression/upgrades.hpp"
#include "ui/colors.hpp"
#include "ui/modal.hpp"

namespace zephra {

struct CardDetail {
    engine::Group content;  // all that differs from pet to pet
};

namespace {

constexpr engine::Vec2 offer_place{257, 202};

// Lines are 18 apart: the summary at y 183, the current skill at 201 and the next level's skill at
// 219.
constexpr SkillRow skill_row(int line) {
    return {.x = 26, .y = 183.0 + 18 * line, .width = 168, .size = 12};
}

void add_level(engine::Group content, const OwnedPet& pet) {
    constexpr double y = 152;
    content.add_rect({.x = 78, .y = y, .width = 76, .height = 19, .color = {42, 27, 51}, .radius = 9.5});
    content.add_image("images/kit/level.png", {.x = 55, .y = y});
    // Ends at x 85, while the maximum starts at 86 with its slash, so the two stay together
    // whatever their number of digits.
    content.add_text(
        join(pet.level),
        {.x = 85, .y = y, .size = 13, .color = color::yellow, .anchor = Anchor::right, .emboss = true});
    content.add_text(join("/", pet.max_level),
                     {.x = 86, .y = y, .size = 13, .anchor = Anchor::left, .emboss = true});
}

void describe(Game& game, engine::Group content, const OwnedPet& pet) {
    const PetCardRow& card = get_card(game, pet.item_id);
    add_portrait(content, pet.item_id, {.picture = {78, 99}, .scale = 1.4, .badge = {33, 55}});
    add_level(content, pet);
    content.add_text(pet_name(game, pet.item_id), {.x = 148,
                                                   .y = 46,
                                                   .size = 18,
                                                   .color = color::yellow,
                                                   .anchor = Anchor::left,
                                                   .emboss = true,
                                                   .max_width = 172});
    content.add_text(card.desc, {.x = 155,
                                 .y = 71,
                                 .size = 15,
                                 .color = color::dark_brown,
                                 .anchor = Anchor::top_left,
                                 .width = 158,
                                 .height = 86});
    add_summary(content, card.point, skill_row(0));
    add_current_skill(game, content, pet, skill_row(1));
}

void offer_level_up(Game& game, const OwnedPet& pet) {
    const auto content = game.card_detail->content;
    // No price means no level left to buy. The function then returns early, so no next skill is
    // described either.
    const auto price = pet_level_price(pet);
    if (!price) {
        content.add_image(game._s("images/ui_png/level_max.png"), {.x = offer_place.x, .y = offer_place.y});
        return;
    }
    add_next_skill(game, content, pet, skill_row(2));
    // Captures the id and not the pet, which belongs to show_card_detail and is gone by the time
    // the button is pressed.
    const auto buy = [&game, id = pet.item_id] { level_up(game, id); };
    add_level_up_button(game, content, offer_place, *price, buy);
}

void offer_purchase(Game& game, Pet id) {
    const auto buy = [&game, id] { purchase_pet(game, id); };
    // The price depends on the pet's class alone, and is always in gems.
    add_price_button(game, game.card_detail->content, offer_place, buy, "images/ui_png/ninmon/pay_btn.png")
        .set_price({Currency::gem, class_terms[class_of(id)].gem_price});
}

}  // namespace

void create_card_detail(Game& game) {
    constexpr engine::Vec2 size{340, 250};
    const auto popup = game.group.detail = game.gameVars.this_scene.add_group(
        {.x = (game.W - size.x) / 2, .y = (H - size.y) / 2, .visible = false});
    popup.add_image(game._s("images/ui_png/ninmon/detail.png"), {.anchor = Anchor::top_left});
    popup.add_button("images/ui_png/btn_exit.png",
                     {.x = 322, .y = 17, .on_release = [&game] { close_card_detail(game); }});
    game.card_detail->content = popup.add_group();
}

void show_card_detail(Game& game, Pet id) {
    const auto owned = find_pet(game.arr.arr_pet, id);
    // A pet not yet owned is described through a newcomer record, so describe needs no second
    // path.
    describe(game, game.card_detail->content.clear(), owned.value_or(newcomer(id)));
    if (owned) {
        offer_level_up(game, *owned);
    } else {
        offer_purchase(game, id);
    }
    // The second flag is one that add_detail_tap tests too, so cards beneath the open popup do not
    // react.
    game.state.block_touch = game.state.block_touch_popup = true;
    showModal(game, game.group.detail);
}

void close_card_detail(Game& game) {
    // Without this check, a call with no popup open would still go on to end a reveal.
    if (!game.group.detail.visible()) return;
    close_card(game, game.group.detail);
    gacha_close(game);
}

void add_detail_tap(Game& game, engine::Group parent, engine::Rect area, Pet id) {
    parent.add_area(area).on_tap([&game, id] {
        // Tested at the tap and not when the area is made, since touch may be blocked and freed
        // many times in between.
        if (!game.state.block_touch && !game.state.block_touch_popup) show_card_detail(game, id);
    });
}

}  // namespace zephra
