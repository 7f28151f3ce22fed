/*
 * Sells skill levels in two places, the lobby's panel and a box on the result screen. Both buy
 * through purchase_skill and differ only in the redraw they hand to it. create_skill_shop builds
 * the lasting widgets and has to run before a skill is picked; pick_skill then rebuilds the rows
 * and refreshes the texts, the price and the magnet preview. Levels are read from userInfo at each
 * redraw, and the widgets are shared through game.skill_shop.
 */
#include "game/lobby/skill_shop.hpp"

#include <functional>
#include <utility>

#include "app/audio.hpp"
#include "app/shop.hpp"
#include "app/storage/saving.hpp"
#include "app/storage/settings_file.hpp"
#include "game/lobby/buy_button.hpp"
#include "game/lobby/panel.hpp"
#include "game/lobby/shortage.hpp"
#include "game/lobby/skills.hpp"
#include "game/progression/spending.hpp"
#include "game/scene/magnet.hpp"
#include "game/scene/toast.hpp"
#include "ui/colors.hpp"
#include "ui/dialog.hpp"

namespace zephra {

// Keeps the widgets that outlive a redraw. The purchase button reads selected_skill_id only when
// it is tapped, so the id must stay in step with the texts and the price on show.
struct SkillShop {
    Skill selected_skill_id{};
    engine::Group group_skill;
    engine::Text txt_skill_current;
    engine::Group next;  // the label and its text
    engine::Text txt_skill_next;
    engine::Text txt_desc_skill;
    BuyButton btn_purchase_skill;

    engine::Group recommendation;  // on the result screen
    BuyButton buy_recommended;
};

namespace {

constexpr engine::Color resting_name{110, 186, 25};

int level_of(const Game& game, Skill id) {
    return game.userInfo.skills[id];
}

// The price list is indexed by the level already reached: at level 3, entry 3 is the price of
// level 4. pick_skill asks at the top level too, so a list needs an entry for that level as well.
Price next_price(const Game& game, Skill id) {
    return {Currency::gold, shop.priceSkills[id].at(level_of(game, id))};
}

std::string icon_of(int number) {
    return join("images/icon_skill/skill_icon_00", number, ".png");
}

// Pictures are counted from one and ids from zero.
int icon_number(Skill id) {
    return static_cast<int>(id) + 1;
}

// `kind` is "desc" or "desc_short".
std::string description(const App& app, Skill id, const char* kind) {
    // The kind is put inside the text key: skill_x becomes skill_desc_x or skill_desc_short_x.
    return app._s(replace_all(std::string(text_of(id)), "skill_", join("skill_", kind, "_")));
}

// Hands the price and two callbacks to `spend`: one stores the level, the other tells the player
// and refreshes the screen. If `spend` returns false, the gold shop is offered instead.
void purchase_skill(Game& game, Skill id, const std::function<void()>& redraw) {
    const int level = level_of(game, id) + 1;
    // The level tested is the one being bought, so reaching the top exactly is still allowed.
    if (level > top_skill_level) return dialog(game, {.text = game._s("skill_max")});

    const auto store = [&] { update_user(game, join(text_of(id), " = :level"), {{"level", level}}); };
    const auto learn = [&] {
        popup(game, game._s("purchase_complete"));
        if (id == Skill::magnet_range) set_magnet_range(game, level);
        // The redraws take the level from userInfo, not from `level`, so userInfo must hold the
        // new level by now for the next price to appear.
        redraw();
        game.dataTable.skills[id] = level;
        saveData(game);
    };
    if (!spend(game, {next_price(game, id), store, learn})) offer_currency_shop(game, Currency::gold);
}

// Both magnet skills switch the rings on, but only the range skill shows the circle, at half
// opacity. Picking another skill ends the preview.
void preview_magnet(Game& game, Skill id) {
    if (id != Skill::magnet_time && id != Skill::magnet_range) return end_magnet_preview(game);
    game.elements.sprite_anti.set_alpha(id == Skill::magnet_range ? 0.5 : 0);
    // The exchange returns the previous state, so going from one magnet skill to the other does
    // not start a second pulse over the first.
    if (!std::exchange(game.state.item_magnet, true)) pulse_magnet_rings(game);
}

// Declared ahead because a row's tap picks a skill, and picking a skill builds the rows.
void pick_skill(Game& game, Skill id);

void add_row(Game& game, Skill id) {
    const int index = static_cast<int>(id);
    const int level = level_of(game, id);
    const bool selected = id == game.skill_shop->selected_skill_id;
    const int column = index % 2, line = index / 2;
    const auto row = game.skill_shop->group_skill.add_group({.x = column * 165.0, .y = line * 43.0});
    add_picture(row, selected ? "images/skill/row_selected.png" : "images/skill/row.png");
    row.add_image(icon_of(icon_number(id)), {.x = 21, .y = 20});
    row.add_text(game._s(text_of(id)), {.x = 42,
                                        .y = 13,
                                        .size = 12,
                                        .color = selected ? color::yellow : resting_name,
                                        .anchor = Anchor::left,
                                        .max_width = 114});
    // At level 3 the marks 0, 1 and 2 are lit and the rest stay off.
    for (int mark = 0; mark < top_skill_level; ++mark) {
        row.add_image(mark < level ? "images/skill/mark_on.png" : "images/skill/mark_off.png",
                      {.x = 48.0 + 12 * mark, .y = 29});
    }
    row.add_text(level < top_skill_level ? join("Lv ", level) : "Max",
                 {.x = 156, .y = 29, .size = 11, .anchor = Anchor::right});
    row.on_tap([&game, id] {
        play_sound(game, game.snd.click_2);
        pick_skill(game, id);
    });
}

void pick_skill(Game& game, Skill id) {
    SkillShop& panel = *game.skill_shop;
    // Set before the rows are built, since add_row compares against it to choose the highlighted
    // one.
    panel.selected_skill_id = id;
    panel.group_skill.clear();
    for (const Skill each : all_ids<Skill>) add_row(game, each);

    const int level = level_of(game, id);
    panel.txt_desc_skill.set_text(description(game, id, "desc"));
    panel.txt_skill_current.set_text(skill_effect(game, id, level));
    // At the top level this still computes a text for one level more, but the group that holds it
    // is hidden on the following line.
    panel.txt_skill_next.set_text(skill_effect(game, id, level + 1));
    panel.next.set_visible(level < top_skill_level);
    panel.btn_purchase_skill.set_price(next_price(game, id));
    panel.btn_purchase_skill.button.set_visible(level < top_skill_level);
    preview_magnet(game, id);
}

engine::Text add_effect(Game& game, engine::Group parent, const char* label, double x, engine::Color color) {
    add_picture(parent, game._s(label), {x, 214});
    return parent.add_text("", {.x = x + 60, .y = 223, .size = 13, .color = color, .anchor = Anchor::left});
}

void add_recommended(Game& game, Skill id, engine::Vec2 size) {
    SkillShop& panel = *game.skill_shop;
    const engine::Group box = panel.recommendation;
    // The tamer has a second icon for this box.
    box.add_image(icon_of(icon_number(id) + (id == Skill::training)), {.x = 24, .y = size.y - 21});
    box.add_text(game._s(text_of(id)),
                 {.x = 8, .y = 11, .size = 12, .color = color::yellow, .anchor = Anchor::left});
    box.add_text(description(game, id, "desc_short"),
                 {.x = 8, .y = 24, .size = 9, .anchor = Anchor::left, .max_width = size.x - 16});

    // Serves as the redraw after a purchase too: the box goes on offering the same skill at its
    // new price, even if another has become cheaper.
    const auto show_price = [&game, id] { game.skill_shop->buy_recommended.set_price(next_price(game, id)); };
    panel.buy_recommended = add_buy_button(game, box, {size.x - 54, size.y - 18},
                                           [&game, id, show_price] { purchase_skill(game, id, show_price); });
    panel.buy_recommended.button.set_scale(0.8);
    show_price();
}

}  // namespace

void create_skill_shop(Game& game) {
    const auto group = game.group.shop_skill = create_panel(game);
    add_title(game, group, "images/title/skills.png");
    add_picture(group, "images/skill/effect_bar.png", {16, 211});

    SkillShop& panel = *game.skill_shop;
    panel.group_skill = group.add_group({.x = 17, .y = 37});
    panel.txt_skill_current = add_effect(game, group, "images/skill/label_current.png", 20, engine::white);
    panel.next = group.add_group();
    panel.txt_skill_next = add_effect(game, panel.next, "images/skill/label_next.png", 182, color::yellow);
    panel.txt_desc_skill =
        group.add_text("", {.x = 22, .y = 255, .size = 11, .anchor = Anchor::left, .width = 188});
    panel.btn_purchase_skill = add_buy_button(game, group, buy_button_corner, [&game] {
        // Read at the tap and then captured, so the redraw shows the skill that was bought.
        const Skill id = game.skill_shop->selected_skill_id;
        purchase_skill(game, id, [&game, id] { pick_skill(game, id); });
    });
}

// Starts from a fixed skill rather than the last one picked. As it is no magnet skill, this also
// ends a preview left running.
void make_skill_shop(Game& game) {
    pick_skill(game, Skill::max_time);
}

void recommend_skill(Game& game, engine::Group side_panel, const engine::Rect& box) {
    // A reference, so that the new group replaces the stored one. The next call can then remove
    // it, and boxes do not pile up.
    engine::Group& group = game.skill_shop->recommendation;
    group.remove();
    group = side_panel.add_group({.x = box.x, .y = box.y});
    play_sound(game, game.snd.click_2);
    // No skill is returned once all are at the top, and a picture takes the place of the offer.
    if (const auto id = cheapest_skill(game.userInfo.skills)) return add_recommended(game, *id, box.size());
    group.add_image(game._s("images/ui_png/level_max.png"), {.x = box.width / 2, .y = box.height / 2});
}

void end_magnet_preview(Game& game) {
    // With the flag down, the next magnet skill picked starts the pulse anew.
    game.state.item_magnet = false;
    game.elements.sprite_anti.set_alpha(0);
}

}  // namespace zephra
