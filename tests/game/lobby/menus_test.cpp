/*
 * Opens the lobby's panels by their buttons and checks that they replace one another, can be left
 * and show the right tip. Two of the tests walk the same table, whose order matters to the second.
 */
#include "lobby_test.hpp"

namespace zephra {
namespace {

using Menus = LobbyTest;

const struct {
    const char* button;
    const char* landmark;
} panels[] = {
    {"menu/shop.png", "title/skills.png"},    {"menu/ninjamon.png", "gacha/background.png"},
    {"menu/mission.png", "mission_btn1.png"}, {"menu/profile.png", "profile_bar.png"},
    {"btn_option.png", "option_mask_in.png"},
};

TEST_F(Menus, EveryPanelOpensAndCanBeLeft) {
    to_lobby();
    for (const auto& panel : panels) {
        choose(panel.button);
        EXPECT_TRUE(shows(panel.landmark)) << panel.button;
        EXPECT_FALSE(shows("ready_start.png"));
        choose("btn_exit.png");
        EXPECT_FALSE(shows(panel.landmark));
    }
    expect_free_lobby();
}

TEST_F(Menus, HastyTapsLeaveOnlyTheLastPanel) {
    to_lobby();
    for (const Millis gap : {0ms, 50ms, 100ms, 150ms}) {
        for (const auto& panel : panels) {
            tap(panel.button);
            wait(gap);
        }
        wait(300ms);
        // One mask means the earlier panels are gone, and the options panel, last in the table,
        // stands at panel_x. The next round starts with it still open.
        EXPECT_EQ(find_all("main_mask.png").size(), 1u);
        EXPECT_EQ(locate("option_mask_in.png").box.left(), game().panel_x);
    }
}

TEST_F(Menus, TipsRotateWithOneCounterAndStopInTheLobby) {
    to_lobby();
    choose("menu/profile.png");
    EXPECT_TRUE(shows(game()._s("level_up_profile_desc_1")));
    // A little over one change of tip: the counter then stands at 2, and the panel opened next
    // begins with its second text instead of its first.
    wait(5200ms);
    choose("menu/ninjamon.png");
    EXPECT_TRUE(shows(game()._s("gacha_desc_2")));
    wait(5200ms);
    EXPECT_TRUE(shows("Gold draw: A 3%, B or C 60%, items 37%"));
    choose("menu/profile.png");
    EXPECT_TRUE(shows(game()._s("level_up_profile_desc_1")));
    choose("btn_exit.png");
    wait(6s);
    EXPECT_EQ(game().elements.txt_desc_profile.alpha(), 0);
}

}  // namespace
}  // namespace zephra
