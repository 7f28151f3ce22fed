/*
 * Swaps the runner in the lobby, both directly and through the shop's previews, and checks who
 * stands there at the end and where. The swaps take time, so the tests interrupt them on purpose,
 * with a second swap or with the start of a run.
 */
#include "game/run/character_swap.hpp"
#include "run_test.hpp"

namespace zephra {
namespace {

using SwapTest = RunTest;

TEST_F(SwapTest, OneRunnerLeavesAWideScreenAndTheLastOneAskedForRunsIn) {
    setup.options.screen = {711, 320};
    to_lobby();
    wait(3s);
    // Counted while a single runner stands there, so that a body left behind by either swap would
    // show.
    const auto bodies = engine().physics.body_count();

    reset_character(game(), Character::vivo, Swap::run);
    wait(100ms);
    // Comes while the first swap is still under way: Vivo must never be left standing, and only
    // one runner may leave.
    reset_character(game(), Character::master, Swap::run);
    EXPECT_TRUE(wait_until([&] { return runner().x() > game().W + 90; }, 250ms));
    wait(1s);
    EXPECT_TRUE(shows("master"));
    EXPECT_FALSE(shows("zephra") || shows("vivo"));
    EXPECT_EQ(runner().x(), game().W - 65);
    EXPECT_NEAR(runner().y() + 56, 290, 1) << "its feet are on the floor";
    EXPECT_EQ(engine().physics.body_count(), bodies);
}

TEST_F(SwapTest, TheShopsPreviewsEndWithTheOwnRunnerBackOnTheFloor) {
    to_lobby();
    wait(3s);
    demo_relay(game());
    wait(600ms);
    EXPECT_TRUE(shows("dure"));
    wait(2s);
    EXPECT_TRUE(shows("zephra") && on_floor());

    demo_revival(game());
    wait(450ms);
    // Below the lower edge of the screen, as y grows downwards.
    EXPECT_GT(runner().y(), H);
    wait(2s);
    EXPECT_TRUE(shows("zephra") && on_floor());
}

TEST_F(SwapTest, APreviewUnderWayDoesNotDisturbTheStartOfARun) {
    // The relay takes longer than any of these leads, so the start falls into a different moment
    // of it each time.
    for (const Millis lead : {0ms, 100ms, 200ms, 300ms}) {
        to_lobby();
        choose("ready_start.png");
        demo_relay(game());
        wait(lead);
        tap("start_btn.png");
        ASSERT_TRUE(wait_until([&] { return state().play; }, 4s)) << lead.count();
        wait(500ms);
        EXPECT_TRUE(shows("zephra") && on_floor()) << lead.count();
    }
}

}  // namespace
}  // namespace zephra
