/*
 * Checks where nodes land on the screen, how they are ordered, what reaches the draw list and what
 * survives removal. The cases build a small tree under `stage` and read it back through bounds,
 * children, counts or quads, relying on the fixture's pictures of 40 x 20. Nodes are handles that
 * can be copied, chained and still called after their object is gone. An error thrown in a
 * callback lands in the fixture's list and has to be taken there, or the test fails.
 */
#include "engine/engine_test.hpp"

namespace engine {
namespace {

using DisplayList = EngineTest;

TEST_F(DisplayList, AnchorsPlaceResizeAndMirrorAboutTheirPoint) {
    const Image bar = stage.add_image("bar", {.x = 41, .y = 9, .width = 80, .anchor = Anchor::top_left});
    // The height follows from the picture's shape: 80 wide makes 40 high. Setting the width later
    // leaves the height alone.
    EXPECT_EQ(bar.screen_bounds(), (Rect{41, 9, 80, 40}));
    EXPECT_EQ(bar.set_width(30).screen_bounds(), (Rect{41, 9, 30, 40}));
    // Mirrored about its left edge at 41, the bar now covers 11 to 41.
    EXPECT_EQ(bar.set_x_scale(-1).screen_bounds(), (Rect{11, 9, 30, 40}));
    EXPECT_EQ(bar.set_anchor(Anchor::bottom_right).screen_bounds(), (Rect{11, 9, 30, 40}));
    // A new anchor moves the position, not the picture. In the mirrored bar the right edge is on
    // the screen's left, hence 11.
    EXPECT_EQ(bar.position(), (Vec2{11, 49}));

    const Group panel = stage.add_group({.x = 100, .y = 100});
    square(panel, {10, 10});
    square(panel, {50, 10});
    // The squares span 60 x 20, so the centre is at 130, 110, and doubling about it starts at 130
    // - 60 and 110 - 20.
    EXPECT_EQ(panel.set_anchor(Anchor::center).set_scale(2).screen_bounds(), (Rect{70, 90, 120, 40}));
    // The point lies 30 right of the centre, 60 when scaled, and a quarter turn puts it below: 110
    // + 60.
    EXPECT_NEAR(panel.set_rotation(90).to_screen({60, 10}).y, 170, 1e-9);
}

TEST_F(DisplayList, OrderFollowsInsertionAndHandlesOutliveTheirObjects) {
    const Group left = stage.add_group();
    const Group right = stage.add_group();
    const Node a = left.add_group();
    const Node b = left.add_group();
    const Node c = right.add_group();
    left.insert(c);
    a.to_front();
    c.to_back();
    // From a, b, c the order becomes b, c, a and then c, b, a.
    EXPECT_THAT(left.children(), ElementsAre(c, b, a));
    EXPECT_THAT(right.children(), IsEmpty());
    // The stage already holds `left`, so this would close a loop in the tree.
    EXPECT_THROW(left.insert(stage), std::logic_error);

    const std::size_t count = game.display.node_count();
    EXPECT_THROW(left.add_image("missing.png"), std::runtime_error);
    left.remove();
    // Left, a, b and c are gone. The count was taken before the failed image, so this also shows
    // that the failure left no node behind.
    EXPECT_EQ(game.display.node_count(), count - 4);
    const Node heir = right.add_group({.x = 7});
    // Calls on a dead handle do nothing, and must not reach `heir` should it occupy the same
    // memory.
    left.set_x(1).remove();
    EXPECT_FALSE(a || left || left.add_text("lost"));
    EXPECT_EQ(heir.x(), 7);
}

TEST_F(DisplayList, QuadsInheritTheirLookAndTheUnseenAreDropped) {
    const Group group = stage.add_group({.x = 100, .y = 100, .alpha = 0.5});
    group.set_clip({0, 0, 50, 50}).set_tint({255, 0, 255}).set_blend(Blend::add);
    group.add_image("seen", {.alpha = 0.5});
    group.add_image("clipped away", {.x = 100});
    group.add_image("hidden", {.visible = false});
    stage.add_image("off the screen", {.x = -100});
    stage.add_area({0, 0, 50, 50});

    const DrawList& quads = game.display.draw_list();
    ASSERT_EQ(quads.size(), 1U);
    // Alphas multiply: 0.5 x 0.5 x 255 is 63.75, rounded to 64.
    EXPECT_EQ(quads[0].color, (Color{255, 0, 255, 64}));
    EXPECT_EQ(quads[0].blend, Blend::add);
    EXPECT_EQ(quads[0].clip.box, (Rect{100, 100, 50, 50}));
    const std::vector<Thing> things = game.display.things();
    ASSERT_EQ(things.size(), 1U);
    EXPECT_EQ(things[0].image, "seen");
    // The picture covers 80 to 120 by 90 to 110, and the clip, which starts at 100, 100, leaves
    // its lower right quarter.
    EXPECT_EQ(things[0].box, (Rect{100, 100, 20, 10}));
}

TEST_F(DisplayList, MovesAreDrawnInBetweenButJumpsAreNot) {
    const Node node = stage.add_rect({.x = 100, .width = 9, .height = 9, .anchor = Anchor::top_left});
    const auto halfway_after = [&](Callback change) {
        // The change runs inside the step, so the draw at 0.5 lies midway between the positions
        // before and after that frame.
        game.timers.next_frame(change);
        frames(1);
        return game.display.draw_list(0.5).at(0).corners[0].x;
    };
    // Only where the frame ends counts: midway from 100 to 120, whatever 400 did in between.
    EXPECT_EQ(halfway_after([&] { node.set_x(400).set_x(120); }), 110);
    EXPECT_EQ(halfway_after({}), 120);
    EXPECT_EQ(halfway_after([&] { node.set_x(400); }), 400);
    node.hide();
    // A node that was hidden has nothing to move from; blending would give 410.
    EXPECT_EQ(halfway_after([&] { node.set_x(420).show(); }), 420);
}

TEST_F(DisplayList, NineSliceKeepsItsCorners) {
    stage.add_image("panel", {.width = 200, .height = 100, .anchor = Anchor::top_left, .slice = 5});
    const DrawList& quads = game.display.draw_list();
    ASSERT_EQ(quads.size(), 9U);
    EXPECT_EQ(quads[8].corners[0], (Vec2{195, 95}));
    // The source is in fractions of the picture: 5 of 40 is 0.125, and 5 of 20 is 0.25.
    EXPECT_EQ(quads[8].source, (Rect{0.875, 0.75, 0.125, 0.25}));
}

TEST_F(DisplayList, ACaptureStaysAsItWasWhenTheOriginalIsGone) {
    const Node picture = stage.add_image("picture", {.x = 100, .y = 100});
    stage.add_screen_capture();
    picture.remove();
    const Quad& still = game.display.draw_list().back();
    EXPECT_EQ(still.corners[0], (Vec2{80, 90}));
    EXPECT_EQ(still.texture->size, (Vec2{40, 20}));
}

// Whatever the kind of callback, it tears down everything, itself included, and then throws.
TEST_F(DisplayList, EveryKindOfCallbackMayRemoveEverythingAndThrow) {
    Group group;
    Timer timer;
    Listener listener;
    const std::string message = "long enough to live on the heap";
    // Each copy holds its own string and reads it after removing its owners, so a callback
    // destroyed while it runs would show up as a wrong message.
    const auto wreck = [&, message](auto&&...) {
        group.remove();
        timer.cancel();
        listener.remove();
        throw std::runtime_error(message);
    };
    const auto solid = [&] { return game.physics.add_body(square(group, {50, 50}), {}); };
    const std::vector<Callback> kinds{
        [&] { timer = game.timers.every(10ms, Callback{wreck}); },
        [&] { game.tweens.to(group, {.x = 9, .on_start = wreck, .then = wreck}); },
        [&] { game.tweens.to(group, {.x = 9, .time = 10ms, .then = wreck}); },
        [&] { listener = game.frames.add(wreck); },
        [&] { listener = game.keys.add(wreck), game.key(Key::back, false); },
        [&] { listener = game.system_events.add(wreck), game.system(SystemEvent::suspend); },
        [&] { solid(), solid(), solid(), listener = game.physics.on_contact(wreck); },
        [&] { solid().on_pre_collision(wreck), solid().on_pre_collision(wreck); },
        [&] {
            // `wreck` returns nothing, so the comma supplies the bool that a touch handler must
            // give.
            square(group, {50, 50}).on_touch([&](const Touch&) { return wreck(), true; }).on_tap(wreck);
        },
        [&] {
            square(group, {50, 50}).on_tap(wreck);
        },
        [&] { group.add_button("button", {.x = 50, .y = 50, .on_press = wreck, .on_release = wreck}); },
        [&] { group.add_switch({.x = 50, .y = 50, .on_change = wreck}); },
        [&] { group.add_slider({.x = 50, .y = 50, .on_change = wreck}); },
        [&] { group.add_scroll_view({.width = 9, .height = 9}).scroll_to(-5, 10ms, wreck); },
    };
    const std::size_t nodes = game.display.node_count();
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        group = stage.add_group();
        kinds[kind]();
        // Sets off the kinds that wait for a finger; the frames after it let the 10 ms ones come
        // due.
        tap({50, 50});
        frames(3);
        // Exactly one message: the first call removes the rest, so a second callback must not
        // follow.
        EXPECT_THAT(take_errors(), ElementsAre(message)) << kind;
        EXPECT_EQ(game.display.node_count(), nodes) << kind;
        EXPECT_EQ(game.timers.size() + game.tweens.size() + game.physics.body_count(), 0U) << kind;
    }
}

}  // namespace
}  // namespace engine
