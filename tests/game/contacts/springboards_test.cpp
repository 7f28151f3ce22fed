/*
 * Sends the runner onto the balls that throw it up, and follows the third kind into the sky bonus
 * and back. SkyBonus has two ways in: rise meets the ball on the floor, while fly_high_into_it
 * jumps to one in the air with the zephra cloud almost due. The tests then compare stage, column,
 * clock and speed with what held before, or leave for the lobby halfway.
 */
#include "contact_test.hpp"

namespace contacts {
namespace {

using Springboards = ContactTest;

// The throw itself counts as the first jump, since jump_count reaches 1 with no tap. The height is
// read at the first moment the runner no longer rises.
TEST_F(Springboards, EachBallThrowsTheRunnerToItsHeight) {
    const std::tuple<ObjectType, double, int> balls[] = {{ObjectType::tang1, 146, 4},
                                                         {ObjectType::tang2, 230, 12}};
    for (const auto& [ball, height, speed] : balls) {
        SCOPED_TRACE(text_of(ball));
        play(TestMap::flat().put(first_column, ball, at_foot));
        ASSERT_TRUE(wait_until([&] { return state().action == Action::jump && game().jump_count == 1; }, 4s));
        ASSERT_TRUE(wait_until([&] { return runner().body().velocity().y >= 0; }));
        EXPECT_NEAR(floor_y - feet(), height, 10);
        EXPECT_EQ(game().speed_step, speed);
        expect_set_down();
    }
}

class SkyBonus : public ContactTest {
protected:
    void rise() {
        // The sky must be set before play. Its single big coin accounts for the run_gold of 10
        // that a later test expects.
        maps.set_skies(TestMap(1000).put(100, ObjectType::big_coin, 5));
        play(TestMap::flat().put(first_column, ObjectType::tang3, at_foot));
        // Read before the sky opens, because current_stage changes there. Only rise fills this in,
        // so tests that enter by fly_high_into_it cannot compare with it.
        stage = state().current_stage;
        ASSERT_TRUE(wait_until([&] { return state().sky; }, 4s));
    }

    // A high flight into the sky, with the zephra cloud on its way.
    void fly_high_into_it() {
        play(TestMap::flat().put(first_column, ObjectType::tang3, 8));
        ASSERT_TRUE(approach(ObjectType::tang3, 100));
        // One short of the limit, so that the cloud falls due during the jump that also meets the
        // ball.
        state().zephra_time = balance.zephraTime - 1;
        jump();
        ASSERT_TRUE(wait_until([&] { return state().sky; }, 1s));
    }

    std::string stage;
};

TEST_F(SkyBonus, StopsTheClockAndReturnsToTheSavedColumn) {
    set_player("skill_fever_time = 3");
    ASSERT_NO_FATAL_FAILURE(rise());
    const int column = game().last_posX;
    const double time = state().game_time;
    EXPECT_NEAR(column, first_column + 21, 3);

    // With this skill the flight must last past 5300 ms but be over by 5500 ms. The clock is
    // compared exactly, since not even one tick may pass in between.
    wait(5300ms);
    EXPECT_TRUE(state().fly);
    EXPECT_EQ(state().running_bg, Theme::sky);
    EXPECT_EQ(game().run_gold, 10);
    EXPECT_EQ(state().game_time, time);
    wait(200ms);
    EXPECT_FALSE(state().fly);

    ASSERT_TRUE(wait_until([&] { return !state().sky; }, 2s));
    EXPECT_EQ(state().current_stage, stage);
    EXPECT_NEAR(game().map_column, column, 1);
    ASSERT_TRUE(wait_until([&] { return state().action == Action::run; }, 2s));
    EXPECT_NEAR(feet(), 175, 10) << "on the row of clouds";
    expect_set_down();
    // The clock stood still through the flight, so these 3 to 10 units were spent after it, on the
    // way back and down to the floor.
    EXPECT_THAT(time - state().game_time, testing::AllOf(testing::Gt(3), testing::Lt(10)));
}

TEST_F(SkyBonus, NeverOpensDuringTheEnding) {
    play(TestMap::flat().put(first_column, ObjectType::tang3, at_foot));
    // Set after the run starts but before the ball arrives. The ball must then neither open the
    // sky nor throw the runner.
    state().ending = true;
    ASSERT_TRUE(approach(ObjectType::tang3, 0));
    wait(1s);
    EXPECT_FALSE(state().sky || state().view_ride);
    EXPECT_TRUE(is_on_floor());
}

TEST_F(SkyBonus, TakesOverTheCloudOfAHighFlight) {
    ASSERT_NO_FATAL_FAILURE(fly_high_into_it());
    ASSERT_TRUE(state().ride_zephra);
    wait(3s);
    EXPECT_TRUE(state().fly);
    // After 3 s the flight is still on and the cloud has stayed ahead of the runner, though the
    // sky now holds the ride.
    EXPECT_GT(game().elements.rides[Ride::cloud].x(), runner().x());
    EXPECT_TRUE(state().ride);
    EXPECT_EQ(game().speed_step, 8);
    ASSERT_TRUE(wait_until([&] { return !state().sky; }, 3s));
    expect_set_down();
}

TEST_F(SkyBonus, LeavingItForTheLobbyLeavesNothingBehind) {
    // Leaves at the very start of the sky, in the middle and late in the flight, as each stage has
    // something different to undo.
    for (const Millis time : {50ms, 2000ms, 4700ms}) {
        ASSERT_NO_FATAL_FAILURE(rise());
        wait(time);
        suspend();
        wait(200ms);
        tap("btn_main.png");
        wait(3s);
        EXPECT_EQ(state().current_stage, "ready");
        EXPECT_FALSE(state().sky || state().view_ride);
        EXPECT_TRUE(is_on_floor());
        EXPECT_EQ(game().speed_step, 1);
    }
}

TEST_F(SkyBonus, LeftForTheLobbyTheCloudOfAHighFlightGoesToo) {
    ASSERT_NO_FATAL_FAILURE(fly_high_into_it());
    wait(1s);
    suspend();
    wait(200ms);
    tap("btn_main.png");
    ASSERT_TRUE(wait_until([&] { return state().current_stage == "ready"; }, 3s));
    EXPECT_FALSE(state().ride_zephra);
    EXPECT_FALSE(state().fly);
}

TEST_F(SkyBonus, TheDasicStaysBehindAndComesBackWithItsFieldOff) {
    equip(Pet::dasic);
    ASSERT_NO_FATAL_FAILURE(rise());
    wait(1s);
    // The pet is hidden for the time in the sky. Back on the ground it must show again, with the
    // body of its magnet still inactive.
    EXPECT_FALSE(game().elements.pet.showing());
    ASSERT_TRUE(wait_until([&] { return !state().sky; }));
    expect_set_down();
    EXPECT_TRUE(game().elements.pet.showing());
    EXPECT_FALSE(game().elements.magnet_dasic.body().active());
}

}  // namespace
}  // namespace contacts
