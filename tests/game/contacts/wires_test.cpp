/*
 * Hangs the runner on wires and checks the slide, the throw at its end and the cases in which a
 * wire must not catch. Tests reach a wire either by catch_wire, which plays the whole approach
 * over a deck of clouds, or by wire_at_chest, which starts one beside the runner in a run already
 * going. The flag jump_line tells that the runner hangs, and super_line that it is still protected
 * there.
 */
#include "contact_test.hpp"
#include "game/run/damage.hpp"
#include "game/run/speed.hpp"
#include "game/scene/start_coin.hpp"

namespace contacts {
namespace {

// The speed before is set on the deck, and the speed on the wire is what the slide must run at.
// The hang time counts from the catch to the throw.
struct Slide {
    const char* name;
    ObjectType wire;
    int level;
    double grip_x;  // of the part that can be caught, from the picture's right edge
    int speed_before;
    int speed_on_wire;
    Millis hang_time;
};

constexpr Slide plain_wire{"line", ObjectType::line, 1, -54, 4, 8, 600ms};

class Wires : public ContactTest {
protected:
    // Up to a deck, and from there with a double jump to the wire.
    void catch_wire(const Slide& slide) {
        TestMap map = TestMap::flat().put(81, slide.wire, slide.level);
        for (int column = 12; column < 96; column += 4) map.put(column, ObjectType::cloud, 6);
        play(map);
        wait(2s);
        jump();
        wait(1s);
        // The runner is on the clouds by now, and they keep the speed that is set here.
        set_speed(game(), slide.speed_before);
        // The lead grows with the speed, so the jump has about the same time to reach the wire:
        // -54 + 38 * 4 = 98 at speed 4, and -54 + 38 * 12 = 402 at speed 12.
        ASSERT_TRUE(approach(slide.wire, slide.grip_x + 38 * slide.speed_before));
        jump();
        // The second jump is made only if the first has not reached the wire, because a tap while
        // hanging could let go of it.
        if (!wait_until([&] { return state().jump_line; }, 280ms)) jump();
        ASSERT_TRUE(wait_until([&] { return state().jump_line; }, 1s));
    }

    // Still, right where the body sensor will touch it.
    void wire_at_chest() {
        const engine::Vec2 body = game().sensors.body.position();
        // The offset of 54 undoes the grip_x of -54 of this wire, which brings the part that can
        // be caught to the sensor.
        startCoin(game(), ObjectType::line, {.x = body.x + 54, .y = body.y + 20});
    }

    double rise_after_release() {
        const double start = runner().y();
        double top = start;
        for (int frame = 0; frame < 50; ++frame) {
            step();
            // The smallest y is the highest point. A runner that only falls gives 0.
            top = std::min(top, runner().y());
        }
        return start - top;
    }
};

class EachWire : public Wires, public testing::WithParamInterface<Slide> {};

TEST_P(EachWire, CarriesTheRunnerAndThrowsItOff) {
    const Slide& slide = GetParam();
    ASSERT_NO_FATAL_FAILURE(catch_wire(slide));
    const double caught_at = runner().y();
    // For the plain wire the samples fall at 300, 560 and 620 ms: at the bottom of the sag, back
    // near the height of the catch just before the end, and just after the throw at 600.
    wait(slide.hang_time / 2);
    EXPECT_EQ(game().speed_step, slide.speed_on_wire);
    EXPECT_EQ(runner().sequence(), "ride_line");
    EXPECT_GT(runner().y(), caught_at + 20);
    wait(slide.hang_time / 2 - 40ms);
    EXPECT_TRUE(state().super_line);
    EXPECT_NEAR(runner().y(), caught_at, 20);
    wait(60ms);
    EXPECT_LT(runner().body().velocity().y, -450);
    expect_set_down();
    EXPECT_EQ(game().group_main.x_scale(), 1);
    EXPECT_EQ(game().group_main.x(), 0);
}

// Short wires bring a runner at speed 4 up to 8 but leave one at 12 as it is. The long one takes
// it from 4 straight to 12.
INSTANTIATE_TEST_SUITE_P(
    , EachWire,
    testing::Values(plain_wire, Slide{"line_at_top_speed", ObjectType::line, 1, -54, 12, 12, 400ms},
                    Slide{"small_statues", ObjectType::buddha_small_line, 5, -54, 4, 8, 600ms},
                    Slide{"statues", ObjectType::buddha_n_line, 1, -67, 4, 8, 800ms},
                    Slide{"statues_at_top_speed", ObjectType::buddha_n_line, 1, -67, 12, 12, 600ms},
                    Slide{"long", ObjectType::song_line, 1, -159, 4, 12, 1000ms}),
    by_name);

TEST_F(Wires, ALateTapThrowsHigherThanWaitingAndOnlyOnce) {
    ASSERT_NO_FATAL_FAILURE(catch_wire(plain_wire));
    wait(600ms);
    const double thrown = rise_after_release();

    ASSERT_NO_FATAL_FAILURE(catch_wire(plain_wire));
    // This tap comes right after the catch and must change nothing. The one 480 ms later lets go,
    // still ahead of the throw at 600 ms.
    jump();
    EXPECT_TRUE(state().jump_line) << "too early to let go";
    wait(480ms);
    jump();
    EXPECT_GT(rise_after_release(), 3 * thrown);
    expect_set_down();
}

TEST_F(Wires, BothSmallStatuesReachTheirWire) {
    play(TestMap::flat().put(first_column, ObjectType::buddha_small_line, 5));
    ASSERT_TRUE(approach(ObjectType::buddha_small_line, 0));
    // Only the wire is on the map, so both statues must have come into play with it. The pointer
    // from in_play is used unchecked, which relies on the approach having succeeded.
    const auto bounds = [&](ObjectType type) { return in_play(type)->node.screen_bounds(); };
    const engine::Rect wire = bounds(ObjectType::buddha_small_line);
    EXPECT_NEAR(bounds(ObjectType::buddha_small).left(), wire.right(), 20);
    EXPECT_NEAR(bounds(ObjectType::buddha_small_2).right(), wire.left(), 20);
}

TEST_F(Wires, APauseHoldsTheSlide) {
    ASSERT_NO_FATAL_FAILURE(catch_wire(plain_wire));
    suspend();
    // Far longer than the 600 ms of the slide, so a hang time that ran on in the pause would be
    // over. After 300 ms more the runner must still hang.
    wait(2s);
    tap("btn_resume.png");
    wait(300ms);
    EXPECT_TRUE(state().super_line);
    expect_set_down();
}

TEST_F(Wires, OneMetAfterTheTimeIsOutDoesNotHoldTheRunner) {
    play(TestMap::flat());
    state().game_time = 0.1;
    // The wire may come only after game_over is set, or it would be caught as usual.
    ASSERT_TRUE(wait_until([&] { return state().game_over; }));
    wire_at_chest();
    EXPECT_FALSE(wait_until([&] { return state().jump_line; }, 1s));
}

TEST_F(Wires, ARiderPassesUnderAWire) {
    play(TestMap::flat().put(first_column, ObjectType::item_dog, at_chest));
    ASSERT_TRUE(wait_until([&] { return state().ride; }, 5s));
    wire_at_chest();
    // Either a catch or the loss of the ride ends the wait early and fails the test.
    EXPECT_FALSE(wait_until([&] { return state().jump_line || !state().ride; }, 500ms));
    EXPECT_EQ(runner().sequence(), "ride");
}

TEST_F(Wires, AWireEndsTheBlinkOfAHitAtOnce) {
    play(TestMap::flat());
    wait(2s);
    // Lasts 20 s, so the blink cannot run out by itself before the wire is caught.
    start_invincibility(game(), BlinkMode::blink, 20s);
    wait(100ms);
    wire_at_chest();
    ASSERT_TRUE(wait_until([&] { return state().jump_line; }, 100ms));
    EXPECT_FALSE(state().super || state().damage);
    EXPECT_EQ(runner().alpha(), 1);
    expect_set_down();
    EXPECT_FALSE(is_invincible(game()));
}

TEST_F(Wires, ARunnerWhoLetsGoAndLandsAtOnceKeepsRunning) {
    ASSERT_NO_FATAL_FAILURE(catch_wire(plain_wire));
    wait(150ms);
    jump();
    ASSERT_TRUE(wait_until([&] { return state().action == Action::run; }, 800ms));
    // Watches a full second after the landing, since a pose left over from the release could
    // replace the run late.
    EXPECT_FALSE(wait_until([&] { return runner().sequence() == "jump"; }, 1s));
}

// Thrown off a dog by a ball, with a second jump that keeps the rider up past the pose that the ball leaves
// waiting.
TEST_F(Wires, OneMetOffADogDropsWhatTheBallLeftWaiting) {
    play(TestMap::flat().put(first_column, ObjectType::item_dog, at_chest).put(75, ObjectType::tang1, 5));
    ASSERT_TRUE(wait_until([&] { return state().ride; }, 5s));
    ASSERT_TRUE(wait_until([&] { return state().action == Action::jump && game().jump_count == 1; }, 4s));
    wait(200ms);
    wire_at_chest();
    wait(100ms);
    jump();
    const auto sequence = [&] { return runner().sequence(); };
    // Stops at the first of three outcomes, so a jump pose that shows only briefly is not missed.
    // Only the ride passes.
    ASSERT_TRUE(
        wait_until([&] { return sequence() == "ride" || sequence() == "jump" || state().jump_line; }));
    EXPECT_EQ(sequence(), "ride") << "the rider has come down on its dog";
    EXPECT_EQ(state().ride_name, Ride::dog);
    EXPECT_TRUE(state().ride);
    expect_set_down();
}

}  // namespace
}  // namespace contacts
