/*
 * Checks the display of a run from the lobby scene, with the ready group hidden and the state set
 * by hand. The tests measure the pictures of the time bar, count what taps on the launch button
 * set off, and compare the sizes of the world banners between languages.
 */
#include "game/scene/hud.hpp"

#include "game/scene/launch_button.hpp"
#include "scene_test.hpp"

namespace zephra {
namespace {

using RunDisplay = SceneTest;

TEST_F(RunDisplay, TheTimeBarShowsTwoUnitsASecondAndLeavesNothingBehind) {
    enter();
    game().group.ready.hide();
    // At two units a second, 40 seconds make a bar 80 wide, from 40 to 120. The 20 seconds left
    // fill 40 units from 41 on.
    game().max_time = 40;
    game().state.game_time = 20;
    show_hud(game());
    wait(500ms);
    EXPECT_EQ(locate("gage_003.png").box, (engine::Rect{40, 6, 80, 18}));
    EXPECT_EQ(locate("gage_004.png").box.left(), 120);
    EXPECT_EQ(locate("gage_005.png").box, (engine::Rect{41, 9, 40, 12}));
    EXPECT_NEAR(locate("gage_007.png").box.left(), 77, 0.01);

    // With no time left the fill is gone altogether, while the change still shows beside the bar.
    game().state.game_time = 0;
    show_time_change(game(), -8.2);
    wait(100ms);
    EXPECT_FALSE(shows("gage_005.png"));
    EXPECT_TRUE(shows("-8.2") && shows("timebar_sub.png"));

    hide_hud(game());
    wait(1s);
    for (const char* part : {"gage_003.png", "gage_007.png", "btn_pause.png", "map.png", "-8.2"}) {
        EXPECT_FALSE(shows(part)) << part;
    }
}

TEST_F(RunDisplay, TheLaunchButtonActsOnlyWhenItIsFullyOfferedInARunningGame) {
    enter();
    game().group.ready.hide();
    int launches = 0;
    game().sceneFunctions.launch_pet_skill = [&] { ++launches; };
    const auto launches_on_tap = [&] {
        tap({45, 280});
        // Taking the count resets it, so each call reports its own tap only.
        return std::exchange(launches, 0);
    };

    game().state.possible_pet_skill = true;
    show_launch_button(game(), 200ms);
    EXPECT_EQ(launches_on_tap(), 0) << "still fading in";
    wait(200ms);
    EXPECT_EQ(launches_on_tap(), 1);
    // The button is still fully shown, so the pause alone has to block the tap.
    game().state.pause = true;
    EXPECT_EQ(launches_on_tap(), 0);
    game().state.pause = false;
    withdraw_pet_skill(game());
    // No wait comes before this tap: a withdrawn button is dead at once, whatever is left of its
    // fade.
    EXPECT_EQ(launches_on_tap(), 0);
}

TEST_F(RunDisplay, WorldBannersTakeTheSizesOfTheirLanguageWhateverTheirPictures) {
    set_setting("language", "ko_KR");
    to_lobby();
    EXPECT_EQ(game().elements.stage[0].size(), (engine::Vec2{180, 120}));
    EXPECT_EQ(game().elements.stage[4].size(), (engine::Vec2{296, 120}));

    for (const char* language : {"en_US", "ja_JP"}) {
        set_setting("language", language);
        // The lobby is entered again after each change, so that the banners are built for the new
        // language.
        to_lobby();
        for (const engine::Image& banner : game().elements.stage) {
            EXPECT_EQ(banner.size(), (engine::Vec2{278.4, 104})) << language;
        }
    }
}

}  // namespace
}  // namespace zephra
