/*
 * Follows the run's time: how fast it drains, what adds to it or stops it, and what happens when
 * it is gone. Most tests set game_time to 0.1 instead of waiting, less than one tick takes, so the
 * time runs out at the next one. A partner then takes over first, and after that a revival is
 * offered; without either, the run is over.
 */
#include "run_test.hpp"

namespace zephra {
namespace {

class RunClockTest : public RunTest {
protected:
    void accept_revival() {
        ASSERT_TRUE(wait_until([&] { return state().pause; }));
        wait(1s);
        tap("use_btn.png");
    }

    // A runner who carries on is first taken on a ride and then set down. The jump at the end
    // proves that it has control again: on the floor y is 250, and it must rise above 220.
    void expect_carried_on() {
        ASSERT_TRUE(wait_until([&] { return state().ride; }, 2s));
        EXPECT_TRUE(state().super);
        ASSERT_TRUE(wait_until([&] { return !state().ride && on_floor(); }, 5s));
        jump();
        wait(100ms);
        EXPECT_LT(runner().y(), 220);
    }
};

TEST_F(RunClockTest, SixtySecondsRunOutOnThe429thTick) {
    run();
    const Millis start = engine().clock.now();
    const auto elapsed = [&] { return (engine().clock.now() - start).count(); };

    ASSERT_TRUE(wait_until([&] { return shows("Hurry Up!"); }, 40s));
    EXPECT_NEAR(state().game_time, 9, 0.05);
    // Throws away the sounds so far, so that only those of the last nine seconds are counted.
    take_events();
    ASSERT_TRUE(wait_until([&] { return state().game_time == 0; }));
    // A tick comes every 100ms and takes about 0.14: after 428 ticks some 0.08 of the 60 is left,
    // and the 429th uses it up.
    EXPECT_NEAR(elapsed(), 42'900, 17);
    EXPECT_THAT(take_events(harness::Event::Kind::sound),
                Contains(game().snd.time_rest_second.sound.path).Times(Ge(5)));

    ASSERT_TRUE(wait_until([&] { return state().game_over; }));
    EXPECT_NEAR(elapsed(), 43'500, 17);
    EXPECT_EQ(game().distance_meter, 417);
}

TEST_F(RunClockTest, TheCharacterItsLevelTheSkillAndTheItemAddUp) {
    equip(Character::master);
    set_player("level = 11, skill_max_time = 4");
    give(RunItem::time_bonus, 1);
    run();
    // In the order of the test's name: 70 for the character, 2 for level 11, 6 for the skill at 4
    // and 10 for the item.
    EXPECT_DOUBLE_EQ(state().game_time, 70 + 2 + 6 + 10);
    EXPECT_DOUBLE_EQ(game().max_time, 88);
}

TEST_F(RunClockTest, ThreeSecondsAloftStopTheClockUntilTheLanding) {
    auto map = TestMap::flat();
    // Clouds all the way, to keep the runner off the floor for long enough.
    for (int column = 20; column < 250; column += 4) map.put(column, ObjectType::cloud, 7);
    run_on(map);
    ASSERT_TRUE(wait_until([&] { return game().map_column == 42; }));
    jump();
    wait(250ms);
    jump();

    // With the 250ms between the jumps this makes 2850ms aloft, just short of the three seconds;
    // the next 200ms pass them.
    wait(2600ms);
    EXPECT_FALSE(state().stop_timer_zephra);
    wait(200ms);
    const double time = state().game_time;
    wait(7200ms);
    EXPECT_EQ(state().game_time, time);
    EXPECT_TRUE(game().elements.gage_stop.showing());
    EXPECT_TRUE(game().elements.txt_zephra_time[0].showing());

    ASSERT_TRUE(wait_until([&] { return on_floor(); }));
    wait(1s);
    EXPECT_LT(state().game_time, time - 1);
}

TEST_F(RunClockTest, TheRelayThenTheRevivalEachCarryTheRunOnOnce) {
    give(RunItem::revival, 2);
    start_run_with_partner();
    state().game_time = 0.1;
    ASSERT_TRUE(wait_until([&] { return game().view_character == Character::dure; }, 200ms));
    EXPECT_DOUBLE_EQ(state().game_time, 20.3);
    EXPECT_EQ(game().gameVars.jumpCountMax, 3);
    expect_carried_on();

    accept_revival();
    // The tolerance leaves room for one tick of about 0.14 after the revival.
    EXPECT_NEAR(state().game_time, 20, 0.15);
    EXPECT_EQ(game().view_character, Character::zephra);
    EXPECT_EQ(game().gameVars.jumpCountMax, 2);
    expect_carried_on();

    EXPECT_TRUE(wait_until([&] { return state().game_over; }));
    // One of the two revivals is left over, and still the run ends: it accepts only one.
    EXPECT_EQ(stored("SELECT num FROM item WHERE item_id = 'revival'"), 1);
}

TEST_F(RunClockTest, ARevivalLeftUnansweredEndsTheRunAndIsKept) {
    give(RunItem::revival, 1);
    run();
    state().game_time = 0.1;
    wait(5500ms);
    EXPECT_FALSE(state().game_over);
    wait(300ms);
    EXPECT_TRUE(state().game_over);
    EXPECT_FALSE(state().pause);
    EXPECT_EQ(stored("SELECT num FROM item WHERE item_id = 'revival'"), 1);
}

TEST_F(RunClockTest, ARunnerRevivedInAPitGetsOutAndCanJump) {
    // With the first the fall takes the last of the time; with the second that drains while it lies there.
    for (const double time_left : {5.0, 12.5}) {
        SCOPED_TRACE(time_left);
        // The first pass uses up its revival, so each pass needs a new one.
        give(RunItem::revival, 1);
        run_on(TestMap::flat().pit(30, 16));
        ASSERT_TRUE(wait_until([&] { return runner().y() > 390; }));
        state().game_time = time_left;
        accept_revival();
        expect_carried_on();
    }
}

TEST_F(RunClockTest, APartnerWhoTakesOverInAPitLeapsOutAndOneOnTheFloorStaysOnIt) {
    maps.set_world(1, TestMap::flat().pit(30, 16));
    start_run_with_partner();
    // The floor is at 250, so the runner is already well inside the pit.
    ASSERT_TRUE(wait_until([&] { return runner().y() > 320; }));
    state().game_time = 0.1;
    ASSERT_TRUE(wait_until([&] { return game().view_character == Character::dure; }, 200ms));
    // Faster than an ordinary jump of 700, to get out from that depth.
    EXPECT_LT(runner().body().velocity().y, -900);
    EXPECT_GT(runner().y(), 300) << "it takes over where the other one fell";

    maps.set_world(1, TestMap::flat());
    start_run_with_partner();
    wait(1s);
    state().game_time = 0.1;
    ASSERT_TRUE(wait_until([&] { return game().view_character == Character::dure; }, 200ms));
    EXPECT_TRUE(on_floor());
}

TEST_F(RunClockTest, APartnerWhoTakesOverOnTheHawkLandsWithIt) {
    maps.set_world(1, TestMap::flat().put(30, ObjectType::item_fly, 4));
    start_run_with_partner();
    ASSERT_TRUE(wait_until([&] { return state().ride_name == Ride::hawk; }));
    state().game_time = 0.1;
    wait(200ms);
    EXPECT_EQ(game().view_character, Character::dure);
    // The partner has taken over, but stays hidden until the hawk sets it down.
    EXPECT_FALSE(runner().visible());
    ASSERT_TRUE(wait_until([&] { return !state().ride && on_floor(); }, 5s));
    EXPECT_TRUE(runner().visible());
}

TEST_F(RunClockTest, ARevivalThatCannotBeStoredCountsAsDeclined) {
    give(RunItem::revival, 1);
    run();
    // Broken only once the run is under way, so that using up the item is the write that fails.
    break_table("item");
    state().game_time = 0.1;
    accept_revival();
    EXPECT_THAT(take_errors(), SizeIs(1));
    EXPECT_TRUE(state().game_over);
    // The time must not be filled up for a revival that was not paid for.
    EXPECT_EQ(state().game_time, 0);
}

TEST_F(RunClockTest, ANewStageDropsAClockWhichWaitsOutAPause) {
    run_on(TestMap::flat(40));
    ASSERT_TRUE(wait_until([&] { return game().last_level == 2; }));
    tap("btn_pause.png");
    // Longer than the clock's delay. Had that gone on during the pause, the clock would already be
    // in play at the resume.
    wait(3s);
    tap("btn_resume.png");
    EXPECT_THAT(positions(ObjectType::clock), IsEmpty());
    wait(800ms);
    EXPECT_TRUE(wait_until([&] { return shows("+10"); }, 1s));
}

}  // namespace
}  // namespace zephra
