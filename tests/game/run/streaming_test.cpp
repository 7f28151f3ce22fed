/*
 * Runs whole maps and checks how their columns stream in, how the clock and the progress marker
 * advance with them, and how stages follow each other. The numbers rest on the normal step 4,
 * which moves 400 units or 20 columns of 20 units a second, and on a clock that loses 1.4 a
 * second. The last tests check the runner's footing and place on screens of several widths, plain
 * and mirrored.
 */
#include "game/run/speed.hpp"
#include "run_test.hpp"

namespace zephra {
namespace {

using StreamingTest = RunTest;

TEST_F(StreamingTest, ColumnsStayTwentyUnitsApartThroughEveryChangeOfStep) {
    auto map = TestMap::flat(2000);
    // A coin in every column makes each gap between columns measurable.
    for (int column = 0; column < 2000; ++column) map.put(column, ObjectType::silver, 12);
    run_on(map);
    wait(1s);

    constexpr int steps[] = {1, 2, 3, 4, 6, 8, 12, 24};
    int frames = 0;
    for (const int from : steps) {
        for (const int to : steps) {
            // Both steps are applied in turn, so every ordered pair of the eight is crossed,
            // including a step followed by itself.
            for (const int step : {from, to}) {
                // Landing on the next piece of floor would bring the speed back to normal.
                state().speed_decrease_block = true;
                set_speed(game(), step);
                // The wait cycles through 1 to 13 frames, starting with 2, so that changes of step
                // fall at varying offsets within a column.
                wait(engine::frame_time * (1 + ++frames % 13));
                ASSERT_EQ(game().applied_speed, step);
            }
            const auto coins = positions(ObjectType::silver);
            ASSERT_GT(coins.size(), 10);
            // The first coin has to lie between -70 and 10: columns are neither dropped in view
            // nor kept long after they leave.
            EXPECT_NEAR(coins.front().x, -30, 40);
            for (std::size_t i = 1; i < coins.size(); ++i) {
                ASSERT_NEAR(coins[i].x - coins[i - 1].x, 20, 0.05) << from << " to " << to;
            }
            ASSERT_NEAR(runner().y(), 250, 2) << from << " to " << to;
        }
    }
}

TEST_F(StreamingTest, TenSecondsAreTwoHundredColumnsAndNinetySixMeters) {
    run();
    wait(10s);
    EXPECT_NEAR(game().map_column, 200, 1);
    EXPECT_TRUE(shows("96m"));
    // The marker moves left from -20 and has covered a fifth of its 80 units, which puts it at
    // -36.
    EXPECT_NEAR(game().elements.marker.x(), -20 - 80 * 0.2, 0.1);
    EXPECT_EQ(runner().x(), 407);
}

TEST_F(StreamingTest, TheProgressMarkerIsMirroredTogetherWithItsMap) {
    std::vector<double> travelled;
    for (const bool mirrored : {false, true}) {
        set_setting("reverse", mirrored ? "true" : "false");
        run_on(TestMap::flat(1000));
        wait(10s);
        const engine::Rect map = locate("images/map.png").box;
        const engine::Rect marker = locate("zephra_thumb.png").box;
        EXPECT_TRUE(map.left() < marker.left() && marker.right() < map.right()) << mirrored;
        // From the end at which the picture of the map begins.
        travelled.push_back(mirrored ? map.right() - marker.center().x : marker.center().x - map.left());
    }
    EXPECT_NEAR(travelled[0], travelled[1], 0.01);
}

TEST_F(StreamingTest, TenStagesChainThroughTheirThemesIntoTheEnding) {
    maps.set_all_worlds(TestMap::flat(60));
    run();

    using enum Theme;
    // World 8 stands here three times because its castle has three stages in a row.
    const std::pair<int, Theme> expected[] = {{1, forest}, {2, city}, {3, beach},  {4, city2},  {5, forest2},
                                              {6, beach},  {7, city}, {8, castle}, {8, castle}, {8, castle}};
    int shown_world = 0;
    for (const auto& [world, theme] : expected) {
        const std::string stage = state().current_stage;
        SCOPED_TRACE(stage);
        EXPECT_THAT(stage, StartsWith(join(world, "_")));
        const double time_before = state().game_time;
        wait(2s);
        EXPECT_EQ(state().running_bg, theme);
        // The exchange yields the world of the previous round, so a banner is expected only when
        // the world changes, not for the second and third castle stage.
        EXPECT_EQ(shows(join("stage", world, ".png")), std::exchange(shown_world, world) != world);
        // Two seconds cost 2.8, and every stage after the first adds 10, for a net gain of 7.2.
        EXPECT_NEAR(state().game_time - time_before, world == 1 ? -2.8 : 10 - 2.8, 0.15) << "the bonus clock";
        EXPECT_TRUE(on_floor());
        state().game_time = 30;
        // Sixty columns last 3 seconds and 2 have passed, which leaves 100 ms to spare.
        ASSERT_TRUE(wait_until([&] { return state().current_stage != stage; }, 1100ms));
    }
    EXPECT_EQ(state().current_stage, "ending");
    EXPECT_TRUE(state().ending);
}

TEST_F(StreamingTest, ASkyThatRunsOutRepeatsAndTheStageResumesWhereItWasLeft) {
    // The sky has only 20 columns, so it has to start over before the stay in it ends.
    maps.set_skies(TestMap(20));
    run_on(TestMap::flat().put(30, ObjectType::tang3, 4));
    const std::string stage = state().current_stage;
    ASSERT_TRUE(wait_until([&] { return state().sky; }));
    const int column = game().last_posX;
    const double time = state().game_time;

    ASSERT_TRUE(wait_until([&] { return !state().sky; }));
    EXPECT_EQ(state().current_stage, stage);
    EXPECT_NEAR(game().map_column, column, 1);
    // The clock must stand still in the sky; the 3 seconds after it cost 4.2 again.
    EXPECT_EQ(state().game_time, time);
    wait(3s);
    EXPECT_NEAR(state().game_time, time - 4.2, 0.15);
}

struct Screen {
    int width;
    bool mirrored;
};

class ScreenTest : public RunTest, public WithParamInterface<Screen> {};

TEST_P(ScreenTest, TheRunnerKeepsItsFootingAndItsPlace) {
    const auto [width, mirrored] = GetParam();
    setup.options.screen = {width, 320};
    set_setting("reverse", mirrored ? "true" : "false");
    const auto screen_x = [&] { return game().group_main.to_screen(runner().position()).x; };
    // Heights grow downwards and the runner rests near 250, so a y above 256 means that it has
    // sunk through the floor.
    const auto stays_up = [&] { return !wait_until([&] { return runner().y() > 256; }, 2s); };

    to_lobby();
    EXPECT_TRUE(stays_up());
    // In the lobby the runner stands 65 units from the right edge, mirrored or not. In a run it is
    // 407 from the left, or from the right when mirrored: 853 - 407 = 446.
    EXPECT_NEAR(screen_x(), width - 65, 0.01);

    start_run();
    EXPECT_TRUE(stays_up());
    EXPECT_NEAR(screen_x(), mirrored ? width - 407 : 407, 0.01);
    jump();
    wait(100ms);
    EXPECT_LT(runner().y(), 220);
}

INSTANTIATE_TEST_SUITE_P(Widths, ScreenTest,
                         Values(Screen{480, false}, Screen{569, true}, Screen{711, false},
                                Screen{853, true}));

}  // namespace
}  // namespace zephra
