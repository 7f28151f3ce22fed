/*
 * Draws two wells, one for the character and one for the pet, each with a name, a level, a picture
 * and a level-up button. place_upgrades picks the panel and makes a fresh group in it;
 * show_upgrades empties that group and builds both wells again from the game state. The place kept
 * in the widgets selects the layout and decides which extra buttons and texts appear. A press on a
 * level-up button goes to the upgrade functions, which call show_upgrades again once the new level
 * is paid for.
 */
#include "game/progression/upgrade_widgets.hpp"

#include <algorithm>

#include "game/lobby/buy_button.hpp"
#include "game/lobby/character_shop.hpp"
#include "game/lobby/panel.hpp"
#include "game/lobby/select_menu.hpp"
#include "game/progression/pet_panels.hpp"
#include "game/progression/pet_texts.hpp"
#include "game/progression/upgrades.hpp"
#include "game/rules/character_table.hpp"
#include "game/run/result_screen.hpp"
#include "ui/buttons.hpp"
#include "ui/colors.hpp"

namespace zephra {

struct UpgradeWidgets {
    UpgradePlace place = UpgradePlace::profile;
    // While this is empty show_upgrades draws nothing, so levels and pets may change before any
    // panel has been chosen.
    engine::Group group;
};

namespace {

using engine::Vec2;

// Where the pieces lie inside one well, be it the character's or the pet's.
struct Layout {
    // The two corners are measured in the panel's group, the points below from the corner of their
    // own well.
    Vec2 character_well;
    Vec2 pet_well;
    Vec2 name;
    Anchor name_anchor;
    double name_width;
    Vec2 level;
    Vec2 picture;
    // The pet takes its x from `picture` and only its height from here. On the result screen it
    // sits at 52 against the character's 41, below the skill line at y 28.
    double pet_picture_y;
    double picture_scale;
    Vec2 character_button;
    Vec2 pet_button;
    double button_scale;
    Vec2 hint;  // in place of a pet
    Vec2 hint_button;
};

// Side by side: both wells share y 108 and start 166 apart, so the buttons and pictures can have
// the same coordinates in each.
constexpr Layout profile_layout{
    .character_well = {16, 108},
    .pet_well = {182, 108},
    .name = {81, 13},
    .name_anchor = Anchor::center,
    .name_width = 150,
    .level = {118, 44},
    .picture = {39, 62},
    .pet_picture_y = 62,
    .picture_scale = 1,
    .character_button = {81, 126},
    .pet_button = {81, 126},
    .button_scale = 1,
    .hint = {81, 124},
    .hint_button = {118, 62},
};

// One above the other: both wells share x 14 and start 63 apart. Name and level stand on one row
// at y 11, and a portrait 78 high takes 39 at half scale.
constexpr Layout result_layout{
    .character_well = {14, 56},
    .pet_well = {14, 119},
    .name = {7, 11},
    .name_anchor = Anchor::left,
    .name_width = 88,
    .level = {127, 11},
    .picture = {28, 41},
    .pet_picture_y = 52,
    .picture_scale = 0.5,
    .character_button = {105, 43},
    .pet_button = {105, 54},
    .button_scale = 0.8,
    .hint = {79, 29},
    .hint_button = {105, 53},
};

// Used on the profile alone, so it is not part of the layouts.
constexpr Vec2 change_button{118, 78};

bool in_profile(Game& game) {
    return game.upgrade_widgets->place == UpgradePlace::profile;
}

const Layout& layout_of(Game& game) {
    return in_profile(game) ? profile_layout : result_layout;
}

// What is later added to the returned group is placed from `corner`, and goes when the panel's
// group is cleared.
engine::Group add_well(Game& game, Vec2 corner, const std::string& name) {
    const Layout& layout = layout_of(game);
    const auto well = game.upgrade_widgets->group.add_group({.x = corner.x, .y = corner.y});
    well.add_text(name, {.x = layout.name.x,
                         .y = layout.name.y,
                         .size = 13,
                         .color = color::yellow,
                         .anchor = layout.name_anchor,
                         .max_width = layout.name_width});
    return well;
}

// The maximum is placed by the measured width of the level, so a level of two digits pushes it to
// the right instead of running into it. With `at.x` at 118 the icon goes to 98 and the number
// starts at 111.
void add_level(engine::Group well, Vec2 at, int level, int max_level) {
    well.add_image("images/kit/level.png", {.x = at.x - 20, .y = at.y});
    const auto number =
        well.add_text(join(level), {.x = at.x - 7, .y = at.y, .size = 13, .anchor = Anchor::left});
    well.add_text(join("/", max_level), {.x = number.x() + number.width(),
                                         .y = at.y + 1,
                                         .size = 10,
                                         .color = color::cyan,
                                         .anchor = Anchor::left});
}

// An absent price means the top level: a picture takes the button's place and `buy` is dropped.
void add_level_up(Game& game, engine::Group well, Vec2 at, std::optional<int> price, engine::Callback buy) {
    const double scale = layout_of(game).button_scale;
    if (!price) {
        well.add_image(game._s("images/ui_png/level_max.png"), {.x = at.x, .y = at.y, .scale = scale});
        return;
    }
    add_level_up_button(game, well, at, *price, std::move(buy)).set_scale(scale);
}

// Wraps the action in unless_blocked itself, so callers pass it bare.
void add_action(Game& game, engine::Group well, Vec2 at, const char* picture, std::function<void()> action) {
    add_button(game, well, picture,
               {.x = at.x, .y = at.y, .on_release = unless_blocked(game, std::move(action))});
}

// Opens the selection by way of in_lobby, because show_no_pet puts this button on the result
// screen too.
void add_pet_select(Game& game, engine::Group well, Vec2 at) {
    add_action(game, well, at, "images/btn/ninjamon_select_btn.png",
               [&game] { in_lobby(game, [&game] { show_pet_select(game); }); });
}

void show_character(Game& game) {
    const Layout& layout = layout_of(game);
    const auto well = add_well(game, layout.character_well, character_name(game, game.character));
    well.add_image(character_portrait(game.character), {.x = layout.picture.x,
                                                        .y = layout.picture.y,
                                                        .width = 66,
                                                        .height = 78,
                                                        .scale = layout.picture_scale});
    // character_level_price stops at this same limit, so the maximum shown here and the picture
    // for the top level agree.
    add_level(well, layout.level, game.state.level, top_character_level);
    add_level_up(game, well, layout.character_button, character_level_price(game.state.level),
                 unless_blocked(game, [&game] { level_up_character(game); }));
    if (!in_profile(game)) return;
    add_action(game, well, change_button, "images/btn/character_change_btn.png",
               [&game] { make_select_character(game); });
}

void show_pet(Game& game, const OwnedPet& pet) {
    const Layout& layout = layout_of(game);
    const auto well = add_well(game, layout.pet_well, pet_name(game, pet.item_id));
    well.add_image(join("images/pet/", text_of(pet.item_id), ".png"),
                   {.x = layout.picture.x, .y = layout.pet_picture_y, .scale = layout.picture_scale});
    add_level(well, layout.level, pet.level, pet.max_level);
    // Used twice: for the button, and below to choose between the skill line of the next level
    // and, at the top, that of the current one.
    const auto price = pet_level_price(pet);
    // The press holds the pet's id and not `pet`, since a reference into the list of owned pets
    // may no longer be good by then.
    add_level_up(game, well, layout.pet_button, price, [&game, id = pet.item_id] { level_up(game, id); });
    if (in_profile(game)) return add_pet_select(game, well, change_button);

    // The result has no room for a change of pet, but says what the next level brings.
    well.add_text(price ? next_skill_line(game, pet.item_id, pet.level)
                        : current_skill_line(game, pet.item_id, pet.level),
                  {.x = 7, .y = 28, .size = 10, .anchor = Anchor::left, .max_width = 144});
}

// Fills the pet's well when none is equipped. If some are owned, the hint and the button lead to
// selecting one; if the list is empty, they lead to the gacha menu.
void show_no_pet(Game& game) {
    const Layout& layout = layout_of(game);
    const auto well = add_well(game, layout.pet_well, game._s("name_ninjamon"));
    well.add_image(
        "images/gacha/capsule_normal.png",
        {.x = layout.picture.x, .y = layout.pet_picture_y, .width = 60, .scale = layout.picture_scale});
    const bool owns_one = !game.arr.arr_pet.empty();
    well.add_text(game._s(owns_one ? "profile_select_ninjamon" : "profile_gacha_ninjamon"),
                  {.x = layout.hint.x, .y = layout.hint.y, .size = 12, .max_width = 146});
    if (owns_one) return add_pet_select(game, well, layout.hint_button);
    add_action(game, well, layout.hint_button, "images/btn/ninjamon_slot_btn.png",
               [&game] { in_lobby(game, [&game] { select_menu(game, Menu::gacha); }); });
}

}  // namespace

void place_upgrades(Game& game, UpgradePlace place) {
    UpgradeWidgets& widgets = *game.upgrade_widgets;
    // The old group goes before its handle is overwritten; otherwise its widgets would stay in the
    // former panel with nothing left to remove them by.
    widgets.group.remove();
    // Must be set before show_upgrades, which takes its layout from it.
    widgets.place = place;
    widgets.group =
        (place == UpgradePlace::profile ? game.group.profile : game.group.result_levelup).add_group();
    show_upgrades(game);
}

// Rebuilds everything instead of altering single pieces, so a caller need not say what has
// changed.
void show_upgrades(Game& game) {
    if (!game.upgrade_widgets->group) return;
    game.upgrade_widgets->group.clear();
    show_character(game);
    const auto& pets = game.arr.arr_pet;
    // An absent `game.pet` matches no entry, and neither does one that is not in the list; both
    // lead to the well without a pet.
    const auto equipped =
        std::ranges::find_if(pets, [&](const OwnedPet& pet) { return pet.item_id == game.pet; });
    if (equipped == pets.end()) return show_no_pet(game);
    show_pet(game, *equipped);
}

}  // namespace zephra
