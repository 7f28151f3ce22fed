#include <filesystem>
#include <set>
#include <thread>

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

// In a window, pictures are decoded in the background. A backlog of them at START, as from a slow disk, holds
// the lobby under its cover: the intro comes once they are all in, so that none of its frames waits for one.
TEST_F(Start, TheIntroWaitsUntilThePicturesAreIn) {
    setup.decode_ahead = true;
    to_lobby();
    choose("ready_start.png");
    // Every pet's sheet, which the lobby has not asked for: more than the decoding can do while the lobby
    // takes its last look.
    for (const auto& entry : std::filesystem::directory_iterator{engine().files.resource("")}) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("nm_") && name.ends_with(".png")) (void)engine().graphics.picture(name);
    }
    ASSERT_FALSE(engine().graphics.has_read_ahead());
    tap("start_btn.png");

    // In real time, which the decoding takes whatever the game's clock does.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes{2};
    while (!shows("intro_m") && std::chrono::steady_clock::now() < limit) {
        wait(engine::frame_time);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(shows("intro_m"));
    EXPECT_TRUE(engine().graphics.has_read_ahead());
    await_play();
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
