/*
 * Puts objects into the pools with startCoin and checks how slots are handed out, moved, reused
 * and parked. A pool hands out its slots in a ring, so an object that is put again may still carry
 * tweens, rotation or a fling from its last use, and several tests look for such leftovers. The
 * others cover platforms, sparkles and where objects stop on a wide screen.
 */
#include "game/scene/pools.hpp"

#include "game/scene/geometry.hpp"
#include "game/scene/object_motion.hpp"
#include "game/scene/start_coin.hpp"
#include "scene_test.hpp"

namespace zephra {
namespace {

using Type = ObjectType;

class Pools : public SceneTest {
protected:
    // The reference is to a slot of the pool, which a later put of the same type can take over.
    RunObject& put(Type type, double x, double y, int speed = 0) {
        return startCoin(game(), type, {.x = x, .y = y, .speed = speed});
    }

    // Throws the runner up from the floor through a ledge, and tells where it comes to rest.
    double rest_after_leaping_at(const RunObject& ledge) {
        const engine::Node runner = game().runner.run;
        runner.body().set_velocity(0, -1000);
        const auto above = [&] { return runner.y() < ledge.node.screen_bounds().top() - 40; };
        // The runner has to get 40 units above the top of the ledge first, so that it truly comes
        // down on it.
        EXPECT_TRUE(wait_until(above, 1s));
        wait(1500ms);
        // The result is the height of the feet, not of the runner's own position.
        return runner.y() + game().runner.v_height_bottom;
    }
};

TEST_F(Pools, APoolIsARingOfObjectsThatTravelWithTheWorld) {
    enter();
    const auto bodies = game().physics.body_count();
    RunObject& first = put(Type::ruby, 0, -100);
    RunObject& second = put(Type::ruby, 0, -100, 4);
    EXPECT_NE(&second, &first);
    EXPECT_NE(&put(Type::ruby, 0, -100), &first);
    // The ring of rubies has three slots, so the fourth put gets the first one back.
    EXPECT_EQ(&put(Type::ruby, 50, -200), &first);

    wait(500ms);
    // The fourth put moved this slot to 50 with speed 0. The second one has speed 4, or 400 units
    // a second, and covers 200 in half a second.
    EXPECT_NEAR(first.node.x(), 50, 0.01);
    EXPECT_NEAR(second.node.x(), 200, 0.01);
    EXPECT_NEAR(second.node.y(), -100, 0.01);
    EXPECT_EQ(run_object_of(game(), second.node), &second);
    EXPECT_EQ(run_object_of(game(), game().elements.bunsin_tree), nullptr);
    // Slots bring their bodies with them, so putting objects adds none to the physics.
    EXPECT_EQ(game().physics.body_count(), bodies);
}

TEST_F(Pools, NothingOfASlotsLastUseActsOnTheNext) {
    enter();
    // Goes round the ring until the same slot comes up again, with a frame between the puts.
    const auto reuse = [&](const RunObject& object) {
        while (&put(object.name2, 100, -100) != &object) step();
    };

    RunObject& shuriken = put(Type::shuriken, 100, -100);
    fling_object(game(), shuriken);
    reuse(shuriken);
    // A fling is over within 200 ms, so one left from the first use would have hidden the object
    // by now.
    wait(250ms);
    EXPECT_TRUE(shuriken.node.showing() && shuriken.body().active());
    EXPECT_EQ(shuriken.node.alpha(), 1);
    EXPECT_NEAR(shuriken.node.rotation(), 180, 0.01);

    const auto tweens = game().tweens.size();
    for (int use = 0; use < 50; ++use) put(Type::clock, 100, -100);
    step();
    EXPECT_LE(game().tweens.size(), tweens + 1) << "one clock has one spin";
}

TEST_F(Pools, AFlungObjectIsHarmlessAtOnceAndThenParked) {
    enter();
    RunObject& dung = put(Type::dung, 100, 100, 4);
    fling_object(game(), dung);
    // This is checked before any frame has passed, since a flung object must not hit the runner
    // while it is still in sight.
    EXPECT_FALSE(dung.body().active());

    wait(200ms);
    EXPECT_FALSE(dung.node.visible());
    EXPECT_EQ(dung.node.position(), pool_parking);
}

TEST_F(Pools, HidingParksEveryMovingObjectOnTheNextFrame) {
    enter();
    // With its cells empty, the map adds no objects of its own during the wait.
    std::ranges::fill(game().mapCells, 0);
    hide_pool_objects(game());
    for (const Type type : poolList()) put(type, 100, -100, 1);
    // Knives lie still for two seconds before they fly, so the wait is a little longer than that.
    wait(2100ms);

    for (const Type type : poolList()) {
        for (const RunObject& object : game().arr.pools[type].slots) {
            EXPECT_FALSE(object.node.visible() || object.body().active()) << text_of(type);
            EXPECT_EQ(object.node.position(), pool_parking) << text_of(type);
        }
    }
}

TEST_F(Pools, APlatformLetsTheRunnerThroughFromBelowAndCarriesItFromAbove) {
    enter();
    const RunObject& ledge = put(Type::platform_floor_2, game().runner.run.x() + 150, 160);
    // The top of the ledge lies 20 units above its y of 160.
    EXPECT_NEAR(rest_after_leaping_at(ledge), 140, 1);
}

TEST_F(Pools, AFlyingRideSinksThroughPlatforms) {
    enter();
    const engine::Node runner = game().runner.run;
    put(Type::platform_floor_2, runner.x() + 150, 160);
    game().state.ride_type = RideType::fly;
    runner.set_y(50);
    EXPECT_TRUE(wait_until([&] { return runner.y() > 200; }, 1s));
}

TEST_F(Pools, ASparkleDriftsWithTheWorldAndLeavesAnEchoThatFadesToo) {
    enter();
    const RunObject& sparkle = put(Type::gem_eff1, 100, 100, 4);
    wait(200ms);
    // Speed 4 carries it 80 units in 200 ms, from 100 to 180.
    EXPECT_NEAR(sparkle.node.x(), 180, 0.01);
    EXPECT_TRUE(shows("gem_eff2.png"));
    wait(300ms);
    EXPECT_FALSE(shows("gem_eff1.png") || shows("gem_eff2.png"));
}

TEST_F(Pools, OnAWideScreenNothingStopsInView) {
    enter(711);
    std::vector<const RunObject*> passing;
    for (const Type type : poolList()) {
        // Knives are left out because they wait before they move. Speed 12 would take the others
        // 3600 units in three seconds, far past the edge, so any that stops early shows.
        if (type != Type::knife) passing.push_back(&put(type, 0, 60, 12));
    }
    std::ranges::fill(game().mapCells, 0);
    wait(3s);

    for (const RunObject* object : passing) {
        EXPECT_FALSE(object->body().active()) << text_of(object->name2);
        EXPECT_GE(object->node.screen_bounds().left(), 711) << text_of(object->name2);
    }
}

}  // namespace
}  // namespace zephra
