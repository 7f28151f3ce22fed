/*
 * Builds a pet's card from images and text lines under one group, out of the pet's stored level
 * and the card table's row for the current language. The skill lines share add_row, which sets the
 * icons first and leaves the text what width remains. make_card puts the summary and the current
 * value on the card, while the next level's line is a separate piece for other views to call.
 */
#include "game/progression/pet_card.hpp"

#include <vector>

#include "game/progression/pet_texts.hpp"
#include "ui/colors.hpp"

namespace zephra {

namespace {

using Icons = std::vector<std::string_view>;

// Each icon moves the text 17 to the right and takes as much off its width, so the row keeps its
// right edge: of a width of 108, one icon leaves 91 for the text and two leave 74.
void add_row(engine::Group parent, const Icons& icons, std::string_view text, engine::Color color,
             const SkillRow& row) {
    constexpr double icon_size = 14;
    constexpr double icon_pitch = 17;
    double indent = 0;
    for (const std::string_view icon : icons) {
        parent.add_image(join("images/kit/", icon, ".png"),
                         {.x = row.x + indent, .y = row.y, .width = icon_size, .anchor = Anchor::left});
        indent += icon_pitch;
    }
    parent.add_text(text, {.x = row.x + indent,
                           .y = row.y,
                           .size = row.size,
                           .color = color,
                           .anchor = Anchor::left,
                           .max_width = row.width - indent});
}

// An amount, a cool-down, or the time between a pet's own acts.
Icons value_icons(const PetCardRow& card) {
    // A row with no value text has a waiting time for its value, so it gets clocks and not a plus.
    // The list is never empty, which add_next_skill relies on.
    if (!card.point2.empty()) return {"plus"};
    return card.btn ? Icons{"stopwatch", "loop"} : Icons{"loop"};
}

void add_level_line(engine::Group card, const OwnedPet& pet) {
    constexpr double y = 122;
    constexpr double full_bar = 64;
    card.add_image("images/kit/level.png", {.x = 19, .y = y});
    card.add_text(join(pet.level), {.x = 41, .y = y, .size = 13, .emboss = true, .max_width = 19});
    card.add_image("images/ui_png/ninmon/gauge.png", {.x = 52, .y = y, .anchor = Anchor::left});
    // The fill is the level's share of 64: level 4 of 16 gives a width of 16. Multiplying by the
    // double first keeps integer division from cutting the share to zero. max_level must be above
    // zero.
    card.add_image("images/ui_png/ninmon/gauge_fill.png", {.x = 54,
                                                           .y = y,
                                                           .width = full_bar * pet.level / pet.max_level,
                                                           .height = 6,
                                                           .anchor = Anchor::left,
                                                           .slice = 1.5});
    // Shown by level alone, with no look at whether the player can pay.
    if (pet.level < pet.max_level) card.add_image("images/kit/level_up.png", {.x = 116, .y = y, .width = 14});
}

}  // namespace

// All pieces are placed relative to the group, so the whole card can be moved as one, as the
// reveal does when it slides a card in.
engine::Group make_card(const App& app, engine::Group parent, const OwnedPet& pet, engine::Vec2 place) {
    const PetCardRow& row = get_card(app, pet.item_id);
    const auto card = parent.add_group({.x = place.x, .y = place.y});
    card.add_image("images/ui_png/ninmon/card.png", {.anchor = Anchor::top_left});
    add_portrait(card, pet.item_id, {.picture = {65, 49}, .scale = 1.15, .badge = {20, 20}});
    card.add_image("images/kit/info.png", {.x = 112, .y = 18});
    card.add_text(pet_name(app, pet.item_id),
                  {.x = 65, .y = 104, .size = 13, .color = color::yellow, .max_width = 104});
    add_level_line(card, pet);
    add_summary(card, row.point1.empty() ? row.point : row.point1,
                {.x = 11, .y = 144, .width = 108, .size = 10});
    add_current_skill(app, card, pet, {.x = 11, .y = 163, .width = 108});
    return card;
}

engine::Image add_portrait(engine::Group parent, Pet id, const Portrait& layout) {
    const auto picture =
        parent.add_image(join("images/pet/", text_of(id), ".png"),
                         {.x = layout.picture.x, .y = layout.picture.y, .scale = layout.scale});
    parent.add_image(join("images/ui_png/ninmon/lank_", text_of(class_of(id)), ".png"),
                     {.x = layout.badge.x, .y = layout.badge.y, .width = 24});
    return picture;
}

void add_summary(engine::Group parent, std::string_view summary, const SkillRow& row) {
    add_row(parent, {"skill"}, summary, engine::white, row);
}

void add_current_skill(const App& app, engine::Group parent, const OwnedPet& pet, const SkillRow& row) {
    add_row(parent, value_icons(get_card(app, pet.item_id)), current_skill_line(app, pet.item_id, pet.level),
            color::cyan, row);
}

void add_next_skill(const App& app, engine::Group parent, const OwnedPet& pet, const SkillRow& row) {
    // back() leaves out the stopwatch of a pet with a button, so beside the level-up icon stands
    // just the loop, or the plus.
    add_row(parent, {"level_up", value_icons(get_card(app, pet.item_id)).back()},
            next_skill_line(app, pet.item_id, pet.level), color::yellow, row);
}

}  // namespace zephra
