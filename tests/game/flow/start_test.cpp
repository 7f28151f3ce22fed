#include <set>

#include "flow_test.hpp"

namespace zephra {
namespace {

using Start = FlowTest;

TEST_F(Start, TheIntroLeadsIntoTenStagesEvenThroughASuspension) {
    set_player("skill_max_time = 3");
    to_lobby();
    choose("ready_start.png");
    tap("start_btn.png");
    const Millis pressed = engine().clock.now();
    wait(1900ms);
    EXPECT_TRUE(shows("intro_m"));
    EXPECT_FALSE(shows("start_btn.png"));
    suspend();
    resume();
    await_play();
    EXPECT_NEAR((engine().clock.now() - pressed).count(), 3700, 40);
    EXPECT_EQ(game().max_time, 64);
    EXPECT_EQ(stored_setting("play_time"), "1");

    std::vector<int> worlds;
    std::set<std::string> names;
    for (const Stage& stage : game().gameVars.levelTable) {
        worlds.push_back(stage.level);
        names.insert(stage.name);
    }
    EXPECT_THAT(worlds, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 8, 8));
    EXPECT_EQ(names.size(), 10U);
    EXPECT_EQ(game().state.current_stage, game().gameVars.levelTable[0].name);
    expect_runner_on_the_floor();
    EXPECT_EQ(game().audio.playing(1), game().tracks.music.path);
    EXPECT_EQ(game().audio.volume(1), 1);
}

TEST_F(Start, NoMenuOpensOnceTheStarIsSpent) {
    setup.options.platform = "Android";
    to_lobby();
    wait(3s);  // until the bridge has put up the guest prompt, which lies under both buttons
    choose("ready_start.png");
    tap("start_btn.png");
    ASSERT_TRUE(game().state.is_start);
    press_back();
    wait(150ms);
    choose("btn_cancel.png");
    tap("btn_option.png");
    wait(100ms);
    EXPECT_EQ(game().selected_menu, Menu::ready);
}

TEST_F(Start, ARelayAsksForAPartnerBeforeAnyStarIsSpent) {
    give(RunItem::relay, 1);
    give(Character::dure);
    to_lobby();
    choose("ready_start.png");
    choose("start_btn.png");
    EXPECT_EQ(stored("SELECT use_star FROM user"), 0);
    tap("friend_select.png");
    await_play();
    EXPECT_TRUE(game().state.item_relay);
}

TEST_F(Start, TheRunBeginsAlthoughTheSettingsCannotBeSaved) {
    to_lobby();
    std::filesystem::remove(documents() / "data.txt");
    std::filesystem::create_directories(documents() / "data.txt" / "in_the_way");
    start_run();
    EXPECT_THAT(take_errors(), testing::SizeIs(1));
    finish_run();
    EXPECT_THAT(take_errors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace zephra
