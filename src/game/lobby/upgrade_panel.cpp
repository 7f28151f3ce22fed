/*
 * Fills the result screen's side panel with upgrades, a recommended skill and a rotating tip.
 */
#include "game/lobby/upgrade_panel.hpp"

#include "game/lobby/skill_shop.hpp"
#include "game/lobby/tips.hpp"
#include "game/progression/upgrade_widgets.hpp"

namespace zephra {

struct UpgradePanel {
    engine::Text txt_desc;
};

void fill_upgrade_panel(Game& game) {
    const engine::Group panel = game.group.result_levelup;
    place_upgrades(game, UpgradePlace::result);
    recommend_skill(game, panel, {14, 192, 158, 70});

    engine::Text& tip = game.upgrade_panel->txt_desc;
    // Made on the first fill and used again on later ones.
    if (!tip) tip = panel.add_text("", {.x = 93, .y = 273, .size = 8, .max_width = 156});
    // While Menu::game is selected, change_desc writes to this element, so it must point to the
    // panel's label before the rotation starts.
    game.elements.txt_desc_profile = tip;
    change_desc(game);
}

}  // namespace zephra
