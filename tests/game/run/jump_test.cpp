/*
 * Measures jumps by the speed the runner has one frame after a tap, and checks how many it gets,
 * what a wire adds and how a flying ride follows the finger. Upward speeds are negative in the
 * physics and turned positive by tap_speed.
 */
#include "run_test.hpp"

namespace zephra {
namespace {

class JumpTest : public RunTest {
protected:
    // The upward speed that a tap gives, with the frame of gravity that follows it put back.
    double tap_speed() {
        press({5, H / 2});
        release({5, H / 2});
        step();
        // Gravity adds 35 in a frame: a jump of 700 reads -665 here, and 35 + 665 gives 700 again.
        return 35 - runner().body().velocity().y;
    }

    void expect_jumps(std::initializer_list<double> speeds) {
        wait(200ms);
        for (const double speed : speeds) {
            EXPECT_NEAR(tap_speed(), speed, 0.1);
            // These 18 frames take 630 off the speed, so a tap that is ignored reads close to
            // zero, well below the 100 tested after the loop.
            wait(300ms);
        }
        EXPECT_LT(tap_speed(), 100) << "one jump too many";
        ASSERT_TRUE(wait_until([&] { return on_floor(); }, 2s));
    }
};

TEST_F(JumpTest, TwoJumpsUntilTheLanding) {
    run();
    expect_jumps({700, 650});
    expect_jumps({700, 650});
}

TEST_F(JumpTest, DureHasAThird) {
    equip(Character::dure);
    run();
    expect_jumps({700, 650, 600});
}

TEST_F(JumpTest, ABouncingFingerJumpsOnce) {
    run();
    wait(200ms);
    tap_speed();
    // Comes one frame after the jump and is dropped; the next one, two frames after it, counts.
    tap_speed();
    EXPECT_EQ(game().jump_count, 1);
    tap_speed();
    EXPECT_EQ(game().jump_count, 2);
}

TEST_F(JumpTest, TheCameraFollowsUpwardsAndTapsStillCountAtItsHighest) {
    run();
    runner().set_y(-650);
    step();
    EXPECT_NEAR(game().group_main.y(), 100 - runner().y(), 0.01);
    EXPECT_EQ(game().group.bg2.y(), 320);
    EXPECT_NEAR(tap_speed(), 700, 0.1);
    ASSERT_TRUE(wait_until([&] { return on_floor(); }, 3s));
    EXPECT_EQ(game().group_main.y(), 0);
}

TEST_F(JumpTest, AWireThrowsHarderTheLaterItIsLetGo) {
    const std::pair<Millis, double> throws[] = {{100ms, 0}, {300ms, 600}, {450ms, 1300}};
    for (const auto& [hang, speed] : throws) {
        run_on(TestMap::flat().put(20, ObjectType::line, 2));
        ASSERT_TRUE(wait_until([&] { return game().map_column == 40; }));
        jump();
        wait(250ms);
        jump();
        ASSERT_TRUE(wait_until([&] { return state().jump_line; }, 1s));
        // The wire is still being pulled, so this tap must neither throw the runner nor let go.
        tap_speed();
        EXPECT_TRUE(state().jump_line) << "too early to let go";

        ASSERT_TRUE(wait_until([&] { return state().jump_line_up; }, 1s));
        ASSERT_TRUE(wait_until([&] { return game().gameVars.tPrevious - state().time_line > hang - 1ms; }));
        EXPECT_NEAR(tap_speed(), speed, 1);
        // Two jumps were spent to reach the wire, but the throw counts as the first again, which
        // leaves one more.
        EXPECT_EQ(game().jump_count, 1);
    }
}

TEST_F(JumpTest, AFlyingRideClimbsOnlyWhileTheFingerIsDownEvenAcrossAPause) {
    give(RunItem::headstart, 1);
    run();
    ASSERT_TRUE(wait_until([&] { return state().fly; }, 3s));
    wait(1s);
    const double low = runner().y();
    press({5, H / 2});
    wait(500ms);
    // It climbs 6 in each of the 30 frames; the tolerance allows for about one frame more or less.
    EXPECT_NEAR(runner().y(), low - 6 * 30, 7);

    suspend();
    // The finger lifts while the game is paused. Were that missed, the ride would go on climbing
    // after the resume.
    release({5, H / 2});
    choose("btn_resume.png");
    wait(1s);
    EXPECT_NEAR(runner().y(), low, 4);
}

}  // namespace
}  // namespace zephra
