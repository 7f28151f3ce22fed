/*
 * Asks for speed steps in a live run on a flat map and checks what the world and the top speed
 * badge make of them. A request sets speed_step at once, while applied_speed follows on a later
 * frame, so the tests wait between asking and measuring.
 */
#include "game/run/speed.hpp"
#include "game/rules/hawk.hpp"
#include "run_test.hpp"

namespace zephra {
namespace {

class SpeedTest : public RunTest {
protected:
    void SetUp() override { run_on(TestMap::flat()); }

    engine::Node badge() { return game().elements.sprite_highscore; }
    // The wait lets the step be applied and the badge finish its fade before alpha is read.
    void go(int step) {
        set_speed(game(), step);
        wait(250ms);
    }
};

// Aloft, since a landing brings the top speed down.
TEST_F(SpeedTest, TheTopSpeedBadgeShowsAtTwelveAloneAndNotInFlight) {
    jump();
    wait(300ms);
    jump();
    go(12);
    EXPECT_TRUE(state().super_speed);
    EXPECT_EQ(badge().alpha(), 1);
    const double turned = badge().rotation();
    wait(100ms);
    EXPECT_LT(badge().rotation(), turned);

    go(24);
    EXPECT_TRUE(state().super_speed);
    EXPECT_EQ(badge().alpha(), 0);

    turn_into_hawk(game());
    ASSERT_TRUE(wait_until([&] { return state().fly; }, 2s));
    wait(250ms);
    EXPECT_EQ(game().speed_step, 12);
    EXPECT_EQ(badge().alpha(), 0) << "hidden while flying";
    EXPECT_TRUE(state().dash);
    EXPECT_GT(game().elements.eff_speed.alpha(), 0.6);
}

TEST_F(SpeedTest, AskingForTheStepStillAppliedDoesNotUndoAChangeOfTheSameFrame) {
    ASSERT_EQ(game().applied_speed, 4);
    set_speed(game(), 8);
    // Step 4 is still the applied one here, so this request changes nothing and the 8 asked for
    // just before stands.
    set_speed(game(), 4);
    EXPECT_EQ(game().speed_step, 8);
    EXPECT_FALSE(state().super_speed);
    wait(20ms);
    EXPECT_EQ(game().applied_speed, 8);
    for (const RunObject& floor : game().arr.pools[ObjectType::platform_center].slots) {
        if (floor.body().active()) {
            // A step is worth 100 units a second, so step 8 moves the floor at 800.
            EXPECT_NEAR(floor.body().velocity().x, 800, 1e-3);
        }
    }
}

}  // namespace
}  // namespace zephra
