/*
 * Draws a character's card and the popup with details that a tap on it opens. What the card offers
 * follows from its price and from game.character at the moment of drawing, so the strip has to
 * redraw its cards after a purchase or a change of character. The popup blocks touch while it is
 * open and hands over to close_card when it closes.
 */
#include "game/lobby/character_card.hpp"

#include "game/lobby/buy_button.hpp"
#include "game/lobby/character_shop.hpp"
#include "game/lobby/panel.hpp"
#include "game/rules/character_table.hpp"
#include "ui/buttons.hpp"
#include "ui/colors.hpp"
#include "ui/modal.hpp"

namespace zephra {

namespace {

// Half the card's width of 130; the parts of the card are centred on it.
constexpr double middle = 65;
constexpr engine::Vec2 button_place{middle, 194};
constexpr ById<Currency, const char*> buy_pictures{
    {"images/ui_png/ninmon/pay2_btn.png", "images/ui_png/ninmon/pay_btn.png"}};

// Class D has no badge of its own.
std::string class_badge(Character id) {
    const char rank = shop_info(id).rank;
    return join("images/ui_png/ninmon/lank_", std::string(1, rank == 'd' ? 'c' : rank), ".png");
}

// The topic leads the key: "desc" looks up "desc_" followed by the character's text id. Each
// character therefore needs an entry for desc, abil_s and, if it can be locked, unlock.
std::string text_about(const App& app, const char* topic, Character id) {
    return app._s(join(topic, "_", text_of(id)));
}

std::string hp_line(const App& app, Character id) {
    return join(app._s("hp"), " : ", balance.hp[id]);
}

void fill_popup(Game& game, engine::Group card, Character id) {
    add_picture(card, game._s("images/ui_png/character/detail.png"));
    card.add_image(character_portrait(id), {.x = 78, .y = 106, .width = 88, .height = 104, .scale = 0.8});
    card.add_image(class_badge(id), {.x = 33, .y = 55});
    card.add_text(
        character_name(game, id),
        {.x = 150, .y = 48, .size = 18, .color = color::yellow, .anchor = Anchor::left, .emboss = true});
    card.add_text(text_about(game, "desc", id), {.x = 155,
                                                 .y = 71,
                                                 .size = 13,
                                                 .color = color::dark_brown,
                                                 .anchor = Anchor::top_left,
                                                 .width = 158,
                                                 .height = 86});
    card.add_text(hp_line(game, id), {.x = 30, .y = 189, .anchor = Anchor::left});
    card.add_text(join(game._s("ability"), " : ", text_about(game, "abil_s", id)),
                  {.x = 30, .y = 213, .color = color::cyan, .anchor = Anchor::left, .max_width = 280});
}

// Builds a fresh popup on the scene itself, not inside the shop's panel, so that it can be shown
// as a modal of its own. On a screen 568 wide its left edge falls at 114.
void detail_character(Game& game, Character id) {
    const auto card = game.gameVars.this_scene.add_group({.x = game.W / 2 - 170, .y = H / 2 - 125});
    fill_popup(game, card, id);
    // The group is captured by value because the handler outlives this call. close_card still
    // needs the group in order to hide it, so remove comes after.
    const auto close = [&game, card] {
        close_card(game, card);
        card.remove();
    };
    // Not wrapped in unless_blocked: the flags set on the next line would make the button deaf and
    // the popup could not be closed. close_card clears both flags.
    card.add_button("images/ui_png/btn_exit.png", {.x = 322, .y = 17, .on_release = close});
    game.state.block_touch = game.state.block_touch_popup = true;
    showModal(game, card);
}

void add_lock(Game& game, engine::Group group, Character id) {
    const auto bar = group.add_group({.x = middle, .y = 102});
    bar.add_image("images/ui_png/character/lock_bar.png");
    bar.add_text(text_about(game, "unlock", id), {.x = 9, .size = 10, .max_width = 90});
}

// The price is tested first, so a character still for sale gets a buy button; an owned one gets
// either the picture for the one in use, which takes no taps, or a select button. add_buy_button
// already heeds blocked touch, whereas the select button has to be wrapped here.
void add_card_button(Game& game, engine::Group group, const CharacterCard& card) {
    const auto [x, y] = button_place;
    if (card.price) {
        add_buy_button(game, group, button_place, card.on_button, buy_pictures[card.price->currency])
            .set_price(*card.price);
    } else if (card.id == game.character) {
        group.add_image(game._s("images/btn/use_now.png"), {.x = x, .y = y});
    } else {
        add_button(game, group, "images/btn/select.png",
                   {.x = x, .y = y, .on_release = unless_blocked(game, card.on_button)});
    }
}

}  // namespace

void create_character(Game& game, engine::Group group, const CharacterCard& card) {
    const Character id = card.id;
    const bool equipped = id == game.character;
    add_picture(group, equipped ? "images/ui_png/character/chracter_card_on.png"
                                : "images/ui_png/character/chracter_card_off.png");
    // The area ends at y = 136, well above the button centred at 194, so buying or selecting does
    // not open the popup as well.
    group.add_area({0, 0, 130, 136}).on_tap(unless_blocked(game, [&game, id] {
        detail_character(game, id);
    }));
    group.add_image(character_portrait(id), {.x = middle, .y = 61, .width = 88, .height = 104});
    group.add_image(class_badge(id), {.x = 19, .y = 19});
    group.add_image("images/kit/info.png", {.x = 113, .y = 18});
    group.add_text(
        character_name(game, id),
        {.x = middle, .y = 126, .color = equipped ? color::cyan : color::yellow, .max_width = 108});
    group.add_text(hp_line(game, id), {.x = middle, .y = 146, .size = 12});
    group.add_text(text_about(game, "abil_s", id), {.x = middle, .y = 164, .size = 11, .max_width = 116});
    // Added after the portrait so that the bar lies over it.
    if (card.price && card.price->currency == Currency::gem) add_lock(game, group, id);
    add_card_button(game, group, card);
}

}  // namespace zephra
