/*
 * Checks the physics of the engine in the units of the display: falls, contacts, shapes, filters
 * and what a callback may do to bodies during a step. The fixture sets gravity and offers a square
 * runner, a kinematic ground and weightless sensors, which the cases place so that the expected
 * numbers can be worked out by hand. Contacts are observed through the log or a listener, and a
 * frame has to pass after a move before they are reported. The y axis points down, so a negative
 * speed rises.
 */
#include <cmath>

#include "engine/engine_test.hpp"

namespace engine {
namespace {

class Bodies : public EngineTest {
protected:
    // Works out as 2100 units per second squared, or 35 units per second gained in each frame.
    Bodies() { game.physics.set_gravity(0, 70); }

    Node add_runner(Vec2 center) {
        const Node node = square(stage, center, 70);
        game.physics.add_body(node, {.density = 1, .friction = 0, .bounce = 0});
        return node;
    }

    // Its top is at y 290.
    Node add_ground(double x, double width = 80) {
        const Node node = stage.add_group({.x = x, .y = 300});
        game.physics.add_body(node, {.type = BodyType::kinematic,
                                     .shape = Outline::box(-width / 2, -10, width / 2, 15),
                                     .friction = 1,
                                     .bounce = 0});
        return node;
    }

    Node add_sensor(Node node, BodyOptions options = {}) {
        // Overrides whatever the caller passed, so that a sensor stays where it is put.
        options.sensor = true;
        options.gravity_scale = 0;
        game.physics.add_body(node, options);
        return node;
    }

    void log_contacts() {
        game.physics.on_contact([this](const Contact&) { log.push_back("contact"); });
    }
};

TEST_F(Bodies, AJumpAt700Rises111UnitsAndLasts40Frames) {
    add_ground(400);
    const Node runner = add_runner({400, 250});
    wait(1s);
    const double rest = runner.y();
    int flight = 0;
    bool landed = false;
    double apex = rest;
    runner.body().set_velocity(0, -700);
    // Added only after the runner has settled, so that its first landing does not count.
    game.physics.on_contact([&](const Contact&) { landed = true; });
    // The limit keeps a runner that never lands from hanging the test.
    for (; !landed && flight < 100; ++flight) {
        frames(1);
        apex = std::min(apex, runner.y());
    }
    // Speed drops by 35 before each move, so the rise is (665 + 630 + ... + 35) / 60, about 110.8.
    // The smooth formula would give 116.7.
    EXPECT_NEAR(rest - apex, 111, 0.5);
    EXPECT_EQ(flight, 40);
}

TEST_F(Bodies, ASensorMayTurnSolidInsideItsOwnContact) {
    const Body ground = add_ground(400).body().set_sensor(true);
    const Node runner = add_runner({400, 250});
    game.physics.on_contact([&](const Contact&) { ground.set_sensor(false); });
    wait(1s);
    // The runner falls 5 units onto a sensor and would drop through it, but the first contact
    // makes it solid in time to stand at 255.
    EXPECT_NEAR(runner.y(), 255, 1);
}

TEST_F(Bodies, ARunnerStandsSteadyOnSlidingPieces) {
    constexpr int piece_count = 10;
    std::vector<Node> pieces;
    for (int i = 0; i < piece_count; ++i) pieces.push_back(add_ground(i * 80));
    const Node runner = add_runner({407, 254});
    game.frames.add([&] {
        // Held in place so that the seams between the pieces pass beneath it.
        runner.set_x(407);
        for (const Node piece : pieces) {
            // Ten pieces of 80 make a belt of 800, and one that leaves on the right comes back on
            // the left without a gap.
            if (piece.x() > piece_count * 80) piece.move_by(-piece_count * 80, 0);
        }
    });
    wait(1s);

    for (const double speed : {100, 400, 1200, 2400}) {
        for (const Node piece : pieces) piece.body().set_velocity(speed, 0);
        double wobble = 0;
        // One minute at each speed. At 2400 the ground moves 40 units a frame, half a piece.
        for (int i = 0; i < 3600; ++i) {
            frames(1);
            // 254.5 is the resting height: the ground's top at 290 less half the runner's 70, and
            // half a unit of clearance.
            wobble = std::max(wobble, std::abs(runner.y() - 254.5));
        }
        EXPECT_LT(wobble, 0.5) << speed;
    }
}

TEST_F(Bodies, AContactSeesTheImpactAndMayMoveDisableAndRemoveBodies) {
    add_ground(400);
    const Node runner = add_runner({400, 0});
    const Node parked = add_sensor(square(stage, {0, 0}));
    const Node doomed = add_sensor(square(stage, {100, 0}));
    const Node newborn = square(stage, {200, 0});
    double impact = 0;
    game.physics.on_contact([&](const Contact&) {
        // Has to be the speed before the ground stops the runner. A fall of about 255 units gives
        // some 1035, hence the limit of 1000 below.
        impact = runner.body().velocity().y;
        runner.set_x(410);
        parked.body().set_velocity(60, 0).set_active(false);
        doomed.remove();
        add_sensor(newborn).body().set_velocity(60, 0);
        // Box2D locks its world during a contact, so such changes cannot reach it until the step
        // is over. Reading them back must still give the new values at once.
        EXPECT_EQ(runner.x(), 410);
        EXPECT_FALSE(parked.body().active());
        EXPECT_NEAR(newborn.body().velocity().x, 60, 1e-3);
    });
    while (impact == 0) frames(1);
    EXPECT_GT(impact, 1000);
    frames(10);
    EXPECT_NEAR(runner.body().velocity().y, 0, 1e-3);
    EXPECT_NEAR(runner.x(), 410, 1e-3);
    EXPECT_NEAR(runner.y(), 254.5, 0.5);
    // Switched off before the speed could move it, while the newborn covers 10 units in 10 frames
    // at 60 a second.
    EXPECT_EQ(parked.x(), 0);
    EXPECT_NEAR(newborn.x(), 210, 1e-3);
    // Ground, runner, parked and newborn; the doomed one is gone.
    EXPECT_EQ(game.physics.body_count(), 4U);
}

TEST_F(Bodies, ABodySwitchedOffInAStepHasNoMoreContactsInIt) {
    const Node coin = add_sensor(square(stage, {100, 100}));
    add_sensor(square(stage, {85, 100}));
    add_sensor(square(stage, {115, 100}));
    log_contacts();
    // Both neighbours overlap the coin by 5 units and begin to touch it in the same step. The
    // first contact switches the coin off, so the second must not be reported.
    game.physics.on_contact([&](const Contact&) { coin.body().set_active(false); });
    frames(2);
    EXPECT_EQ(log.size(), 1U);
}

TEST_F(Bodies, PreCollisionMakesAPlatformOneWay) {
    add_ground(400).body().on_pre_collision(
        [](PreCollision& event) { event.enabled = event.other.body().velocity().y >= 0; });
    // Starts with its top at 320, just under the ground's lower edge at 315, and is fast enough to
    // rise clear of it before it falls back.
    const Node runner = add_runner({400, 355});
    runner.body().set_velocity(0, -900);
    wait(2s);
    EXPECT_NEAR(runner.y(), 254.5, 0.5);
}

TEST_F(Bodies, AShapeLiesAboutTheCentreOrTheReferencePointAndIgnoresTheCamera) {
    // Mirrors and doubles what is drawn, so a shape that followed the camera would lie far from
    // the points probed below.
    const Group camera = stage.add_group({.x = 300, .scale = -2});
    const Node probe = add_sensor(square(stage, {0, 0}, 2));
    const Node coin = camera.add_image("coin", {.x = 100, .y = 100, .anchor = Anchor::bottom_right});
    log_contacts();
    const auto touches = [&](Vec2 point) {
        probe.move_to(point);
        frames(1);
        return !take_log().empty();
    };

    add_sensor(coin, {.shape = Outline::circle(3)}).set_scale(5).set_rotation(90);
    EXPECT_FALSE(touches({100, 100}));
    // The coin spans 60 to 100 by 80 to 100, so its centre is at 80, 90. Neither the scale nor the
    // rotation moves the circle away from there.
    EXPECT_TRUE(touches({80, 90}));
    // A second body replaces the first: the old spot no longer touches.
    add_sensor(coin, {.shape = Outline::circle(3), .about = About::reference});
    EXPECT_FALSE(touches({80, 90}));
    EXPECT_TRUE(touches({100, 100}));
    add_sensor(
        coin, {.shape = Outline::circle(3), .filter = {.category = 2, .mask = 2}, .about = About::reference});
    // The same place as before, but category and mask 2 shut out the probe, which has the default
    // filter.
    EXPECT_FALSE(touches({100, 100}));
}

// The rules tell a runner coming down on a platform from one rising into it by where the platform's shape
// lies.
TEST_F(Bodies, ABodysBoundsAreWhereItTouchesAndFollowItsNode) {
    const Node probe = add_sensor(square(stage, {0, 0}, 2));
    log_contacts();
    const auto touches = [&](Vec2 point) {
        probe.move_to(point);
        frames(1);
        return !take_log().empty();
    };
    const Node deck = stage.add_image(
        "coin", {.x = 300, .y = 200, .width = 120, .height = 80, .anchor = Anchor::bottom_right});
    const Body body =
        game.physics.add_body(deck, {.type = BodyType::kinematic, .shape = Outline::box(-60, -25, 50, 15)});
    // The picture's centre is at 240, 160, and the box is counted from there: 240 - 60, 160 - 25,
    // 240 + 50, 160 + 15. Its uneven sides would betray a mirrored or swapped edge.
    EXPECT_EQ(body.bounds(), Rect::from_edges(180, 135, 290, 175));
    deck.move_to(320, 260);
    // Read without a frame in between, so the bounds have to follow the node at once.
    const Rect moved = body.bounds();
    EXPECT_EQ(moved, Rect::from_edges(200, 195, 310, 235));
    const double middle_x = moved.center().x;
    // The probe is 2 wide, so 2 units from an edge it lies wholly on one side, a unit clear of it.
    EXPECT_TRUE(touches({middle_x, moved.top() + 2}));
    EXPECT_FALSE(touches({middle_x, moved.top() - 2}));
    EXPECT_TRUE(touches({middle_x, moved.bottom() - 2}));
    EXPECT_FALSE(touches({middle_x, moved.bottom() + 2}));

    add_sensor(deck, {.shape = Outline::circle(22), .about = About::reference});
    // Now counted from the anchor at 320, 260, with 22 to each side.
    EXPECT_EQ(deck.body().bounds(), Rect::from_edges(298, 238, 342, 282));
    // A handle without a body gives an empty box.
    EXPECT_EQ(Body{}.bounds(), Rect{});
}

TEST_F(Bodies, EveryFixtureOfABodyTouches) {
    const Node probe = add_sensor(square(stage, {0, 0}, 2));
    const Node gate = stage.add_group({.x = 200, .y = 100});
    game.physics.add_body(
        gate, {.type = BodyType::kinematic,
               .shape = Outline::box(-5, -5, 5, 5),
               .more_fixtures = {{.shape = Outline::circle(5)}, {.shape = Outline::box(40, -5, 50, 5)}}});
    log_contacts();
    // The main box and the circle share the middle, the last box covers 240 to 250, and 225 lies
    // in the gap between them.
    for (const auto& [point, touches] :
         {std::pair{Vec2{200, 100}, true}, {{225, 100}, false}, {{245, 100}, true}}) {
        probe.move_to(point);
        frames(1);
        EXPECT_EQ(!take_log().empty(), touches) << point.x;
    }
}

// Box2D sweeps a fast body only against what is not dynamic, unless the body is a bullet.
TEST_F(Bodies, ABulletHitsWhatAnotherBodyAsFastFliesThrough) {
    const auto fire = [&](double y, bool bullet) {
        // The wall is dynamic too, so the sweep against still bodies does not cover it, and its
        // density keeps it from being knocked away.
        game.physics.add_body(square(stage, {300, y}, 10), {.density = 100, .gravity_scale = 0});
        const Node shot = square(stage, {150, y}, 4);
        game.physics.add_body(shot, {.gravity_scale = 0, .bullet = bullet});
        // 55 units a frame: the shot is left of the wall in one frame and right of it in the next.
        shot.body().set_velocity(3300, 0);
        return shot;
    };
    const Node ordinary = fire(100, false);
    const Node bullet = fire(200, true);
    frames(10);
    // In free flight it reaches 150 + 10 x 55 = 700. It passes 260 and then 315, on either side of
    // a wall from 295 to 305.
    EXPECT_GT(ordinary.x(), 600);
    EXPECT_LT(bullet.x(), 300);
}

TEST_F(Bodies, AForceLastsOneStepAndABodyOfNoDensityStillFalls) {
    const Node coin = add_sensor(square(stage, {0, 0}), {.shape = Outline::circle(6)});
    const Node pet = square(stage, {0, 200});
    game.physics.add_body(pet, {.density = 0});
    coin.body().apply_force(2, 0);
    frames(6);
    // The force acts in the first of the six frames; lasting through all of them, it would give
    // about six times this speed.
    EXPECT_NEAR(coin.body().velocity().x, 796, 1);
    // Six frames of 35 each: a body without density falls like the others.
    EXPECT_NEAR(pet.body().velocity().y, 210, 0.1);

    game.physics.pause();
    const Vec2 held = pet.position();
    frames(6);
    EXPECT_EQ(pet.position(), held);
}

TEST_F(Bodies, WhatWouldAbortTheSimulationIsRefused) {
    const Node runner = add_runner({0, 0});
    // Box2D checks such numbers with assertions that end the program, so they have to be stopped
    // before they reach it.
    EXPECT_THROW(runner.body().apply_force(NAN, 0), std::invalid_argument);
    EXPECT_THROW(runner.set_x(INFINITY), std::invalid_argument);
    // An empty group has no size to take a shape from, and the options give none.
    EXPECT_THROW(game.physics.add_body(stage.add_group(), {}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
