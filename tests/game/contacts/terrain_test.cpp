/*
 * Runs over simple maps to check how platforms, clouds and the floor treat a runner, and how
 * objects and sensors fare at the edge of the screen. Each test lays its map, lets the run go on
 * for a fixed time and then reads the state, so the waits depend on the running speed and on the
 * columns used.
 */
#include "contact_test.hpp"
#include "game/run/speed.hpp"

namespace contacts {
namespace {

using Terrain = ContactTest;

TestMap with_deck(ObjectType type, int level) {
    TestMap map = TestMap::flat();
    // One piece each 4 columns, from 0 to 396, so the runner is under the deck from the start.
    for (int column = 0; column < 400; column += 4) map.put(column, type, level);
    return map;
}

TEST_F(Terrain, APlatformLetsTheRunnerUpThroughItAndThenCarriesIt) {
    play(with_deck(ObjectType::platform_floor_1, 6));
    wait(2s);
    EXPECT_TRUE(is_on_floor());
    jump();
    wait(2s);
    EXPECT_NEAR(feet(), 200, 2);
    EXPECT_EQ(runner().sequence(), "run");
    EXPECT_EQ(game().jump_count, 0);
}

TEST_F(Terrain, CloudsKeepTheSpeedAndTheHighFlightButGroundEndsBoth) {
    TestMap map = TestMap::flat();
    for (int column = 20; column < 300; column += 4) map.put(column, ObjectType::cloud, 6);
    play(map);
    wait(2200ms);
    jump();
    // Set in the air, so that the landing on the clouds is what could take the speed away. On the
    // floor it drops in two steps, from 12 to 8 at once and to speedNormal within 420 ms.
    set_speed(game(), 12);
    wait(3200ms);
    EXPECT_EQ(game().speed_step, 12);
    EXPECT_TRUE(state().stop_timer_zephra);

    ASSERT_TRUE(wait_until([&] { return is_on_floor(); }, 4s));
    EXPECT_FALSE(state().stop_timer_zephra || state().ride_zephra);
    EXPECT_EQ(game().speed_step, 8);
    wait(420ms);
    EXPECT_EQ(game().speed_step, balance.speedNormal);
    ASSERT_TRUE(game().gameVars.logTable.zephra);
    EXPECT_EQ(game().gameVars.logTable.zephra->size(), 1u);
}

TEST_F(Terrain, WhatHasLeftTheScreenIsStoppedOutOfSight) {
    TestMap map = TestMap::flat();
    int level = 10;
    const ObjectType types[] = {
        ObjectType::coin,      ObjectType::shuriken,      ObjectType::platform_subway_1,
        ObjectType::song_line, ObjectType::buddha_n_line, ObjectType::buddha_small_line};
    // The levels run from 11 to 16, one for each type, so the objects do not share a row.
    for (const ObjectType type : types) map.put(first_column, type, ++level);
    play(map);
    wait(13s);
    for (const ObjectType type : types) {
        EXPECT_FALSE(in_play(type)) << text_of(type);
        for (const RunObject& object : game().arr.pools[type].slots) {
            // A slot may hold a visible node again, but only one that waits beyond the right edge
            // of the screen.
            if (object.node.visible()) {
                EXPECT_GE(object.node.screen_bounds().left(), game().W) << text_of(type);
            }
        }
    }
    EXPECT_TRUE(game().arr.gold.point.empty());
}

TEST_F(Terrain, TheRecyclersSpareAllFourSensors) {
    play(TestMap::flat().put(first_column, ObjectType::fire, at_foot));
    wait(200ms);
    const RunnerSensors& sensors = game().sensors;
    for (const engine::Node sensor : {sensors.head, sensors.foot, sensors.foot2, sensors.body}) {
        sensor.move_to(770 + game().excess_width, 200);
    }
    // The fire is the one thing on this map that can hurt, so the clock's jump of -10 shows that
    // the moved sensors still register a contact.
    EXPECT_NEAR(time_jump_within(4s), -10, one_tick);
    for (const engine::Node sensor : {sensors.head, sensors.foot, sensors.foot2, sensors.body}) {
        EXPECT_TRUE(sensor.body().active());
    }
}

}  // namespace
}  // namespace contacts
