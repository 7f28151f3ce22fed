/*
 * Shows the player's figures, with the upgrades placed by `place_upgrades`. The frame, the group
 * for the figures and the description text are created once; `open_profile_panel` runs on each
 * selection of the menu and writes the figures anew.
 */
#include "game/lobby/profile_panel.hpp"

#include "game/lobby/panel.hpp"
#include "game/progression/upgrade_widgets.hpp"
#include "ui/colors.hpp"

namespace zephra {

struct ProfilePanel {
    // Holds nothing but the figures, so it can be emptied without touching the panel's pictures.
    engine::Group statistics;
    engine::Text txt_desc;
};

namespace {

// Two columns of three, in the order of the captions on the panel's picture.
void show_statistics(Game& game) {
    const UserInfo& user = game.userInfo;
    // The order is fixed by the captions, so a value added or moved here lands beside another
    // caption. A `stage_num` of 0 gets a text of its own instead of a number.
    const std::string values[] = {
        join(user.highscore),
        user.stage_num == 0 ? game._s("profile_last_stage")
                            : game._s("profile_stage_expression", user.stage_num),
        join(user.accrue_distance),
        join(user.play_time),
        join(user.high_zephra_time),
        game._s("profile_ninjamon_expression", game.arr.arr_pet.size()),
    };
    // Emptied first, otherwise each opening would draw new texts over the old ones.
    const engine::Group statistics = game.profile_panel->statistics.clear();
    for (int i = 0; const std::string& value : values) {
        // Index 4, `high_zephra_time`, goes to the right column at x = 338 and to the second line,
        // y = 50 + 22 = 72.
        statistics.add_text(value, {.x = i < 3 ? 171.0 : 338.0,
                                    .y = 50.0 + 22 * (i % 3),
                                    .size = 12,
                                    .color = color::yellow,
                                    .anchor = Anchor::right,
                                    .max_width = 62});
        ++i;
    }
}

}  // namespace

void create_profile_panel(Game& game) {
    const engine::Group panel = game.group.profile = create_panel(game);
    add_picture(panel, game._s("images/ui_png/profile_bar.png"));
    game.profile_panel->statistics = panel.add_group();
    game.profile_panel->txt_desc = panel.add_text("", {.x = 180, .y = 266, .size = 10, .max_width = 320});
}

void open_profile_panel(Game& game) {
    // Set before the upgrades are placed, so that code reaching the text through `elements` finds
    // this panel's label.
    game.elements.txt_desc_profile = game.profile_panel->txt_desc;
    show_statistics(game);
    place_upgrades(game, UpgradePlace::profile);
}

}  // namespace zephra
