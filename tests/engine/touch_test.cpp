/*
 * Checks how touches find their target and what controls make of them. Handlers and callbacks
 * write to a shared log, and the tests compare that log with the order expected after a scripted
 * press, drag or wheel turn. A drag leaves the finger down, so a test that needs the release sends
 * it separately. The later tests cover buttons, scrolling lists, switches and sliders.
 */
#include "engine/engine_test.hpp"

namespace engine {
namespace {

constexpr Vec2 spot{100, 100};
constexpr Vec2 elsewhere{300, 100};

class Touches : public EngineTest {
protected:
    // Makes a handler that logs its name and the phase, then returns consume to say whether the
    // touch stops there. The name is captured by value because the handler outlives this call.
    TouchHandler hear(std::string name, bool consume) {
        return [=, this](const Touch& touch) {
            // Indexed by the value of the phase, so the order must match the Phase enum.
            constexpr const char* phases[] = {" began", " moved", " ended", " cancelled"};
            log.push_back(name + phases[static_cast<int>(touch.phase)]);
            return consume;
        };
    }

    // Five cards, 100 wide each, in a window of 200 from x 50.
    ScrollView add_list() {
        // The cards fill 500 and the window shows 200, so the position runs from 0 to -300.
        const ScrollView view = stage.add_scroll_view(
            {.x = 50, .y = 50, .width = 200, .height = 100, .direction = Scroll::horizontal});
        for (int i = 0; i < 5; ++i) {
            view.add_button("card", {.x = i * 100.0,
                                     .width = 100,
                                     .height = 100,
                                     .anchor = Anchor::top_left,
                                     .on_release = note("card " + std::to_string(i))});
        }
        return view;
    }
};

// The child lets the press pass, so it rises to its group, which consumes it and becomes the
// focus. The square at the back hears nothing, and neither does the one the finger later moves
// onto.
TEST_F(Touches, GoFrontToBackUntilConsumedAndThenFollowTheFocus) {
    square(stage, spot).on_touch(hear("back", true));
    const Group group = stage.add_group();
    group.on_touch(hear("group", true));
    square(group, spot).on_touch(hear("child", false));
    square(stage, elsewhere).on_touch(hear("other", true));

    drag(spot, elsewhere, 1);
    touch(Phase::ended, elsewhere);
    EXPECT_THAT(log, ElementsAre("child began", "group began", "group moved", "group ended"));
}

TEST_F(Touches, SkipWhatIsHiddenOrClippedUnlessItIsHitTestable) {
    const Group group = stage.add_group();
    const Node node = square(group, spot).on_tap(note("tap"));
    // Taps first and then empties the log, so each check stands apart from the one before.
    const auto tappable = [&] { return tap(spot), !take_log().empty(); };

    EXPECT_TRUE(tappable());
    node.set_alpha(0);
    EXPECT_FALSE(tappable());
    node.set_hit_testable(true);
    EXPECT_TRUE(tappable());
    group.hide();
    EXPECT_FALSE(tappable());
    // The spot is at x 100, just past the clip's edge at 95. The node is still marked hit
    // testable, which does not override the clip.
    group.set_clip({0, 0, 95, 200}).show();
    EXPECT_FALSE(tappable());
}

TEST_F(Touches, ATapStaysInPlaceAndNeverFallsThroughWhatTookThePress) {
    square(stage, spot, 100).on_tap(note("tap"));
    drag(spot, spot + Vec2{30, 0}, 1);
    // Coming back to the start does not help: having travelled 30, the press is no longer a tap.
    touch(Phase::ended, spot);

    const Node popup = square(stage, spot);
    // The popup is gone by the time the finger lifts, so the release happens over the square
    // beneath. That square never had the press and must not report a tap.
    popup.on_press([popup] { popup.remove(); });
    tap(spot);
    const Node blocker = square(stage, spot).block_touches();
    tap(spot);
    EXPECT_THAT(log, IsEmpty());

    blocker.hide();
    tap(spot);
    EXPECT_THAT(log, ElementsAre("tap"));
}

TEST_F(Touches, APressShorterThanAFrameIsStillATap) {
    square(stage, spot).on_touch(hear("square", true)).on_tap(note("tap"));
    // Goes straight to the game's input, so that both events wait for the same frame and must
    // still be delivered in order.
    game.touch(Phase::began, spot);
    game.touch(Phase::ended, spot);
    EXPECT_THAT(log, IsEmpty()) << "input waits for the frame";
    frames(1);
    EXPECT_THAT(log, ElementsAre("square began", "square ended", "tap"));
}

TEST_F(Touches, AButtonGivesWayAndFiresOnlyWhenReleasedOnIt) {
    const Button button = stage.add_button(
        "ok", {.x = spot.x, .y = spot.y, .on_press = note("press"), .on_release = note("release")});
    const auto looks_pressed = [&] { return game.display.draw_list().at(0).color != white; };

    touch(Phase::began, spot);
    EXPECT_TRUE(looks_pressed());
    touch(Phase::moved, elsewhere);
    EXPECT_FALSE(looks_pressed());
    touch(Phase::ended, elsewhere);
    // Sliding onto the button with the finger already down neither presses nor releases it.
    drag(elsewhere, spot, 1);
    touch(Phase::ended, spot);
    EXPECT_THAT(take_log(), ElementsAre("press"));

    tap(spot);
    EXPECT_FALSE(looks_pressed());
    button.set_enabled(false);
    tap(spot);
    EXPECT_THAT(log, ElementsAre("press", "release"));
}

TEST_F(Touches, ADragThatStartsOnACardScrollsCoastsAndSpringsBack) {
    const ScrollView view = add_list();
    // The press lands on a card, yet the list takes the drag over and follows the finger one to
    // one.
    drag({200, 100}, {150, 100}, 10);
    EXPECT_EQ(view.scroll_position(), -50);
    touch(Phase::ended, {150, 100});
    wait(3s);
    EXPECT_LT(view.scroll_position(), -80);
    EXPECT_GT(view.scroll_position(), -200);

    drag({240, 100}, {0, 100}, 3);
    touch(Phase::ended, {0, 100});
    wait(3s);
    // The fling overshoots the end, and the list settles at its limit of 200 - 500.
    EXPECT_EQ(view.scroll_position(), -300);
    EXPECT_THAT(log, IsEmpty());

    // At the far end x 200 is 150 into the window and 450 into the content, which is card 4.
    tap({200, 100});
    tap({20, 100});  // on a card, but outside the window
    EXPECT_THAT(log, ElementsAre("card 4"));
}

TEST_F(Touches, AListAnswersTheWheelAndScrollTo) {
    const ScrollView view = add_list();
    game.wheel(spot, -1);
    game.wheel(spot, -1);
    wait(1s);
    // Two notches of 45 add up, although the second comes before the first has played out.
    EXPECT_EQ(view.scroll_position(), -90);
    game.wheel(spot, 9);
    wait(1s);
    EXPECT_EQ(view.scroll_position(), 0);

    view.scroll_to(-200).roll_to(-100, 1s, note("arrived"));
    wait(500ms);
    // Half the time covers half the way from -200 to -100.
    EXPECT_EQ(view.scroll_position(), -150);
    wait(500ms);
    EXPECT_THAT(log, ElementsAre("arrived"));
}

TEST_F(Touches, ControlsReportWhatThePlayerChose) {
    const auto report = [&](int value) { log.push_back(std::to_string(value)); };
    const Switch music = stage.add_switch({.x = 100, .y = 100, .on = true, .on_change = report});
    const Switch push = stage.add_checkbox({.x = 100, .y = 150, .on_change = report});
    const Slider volume = stage.add_slider({.x = 100, .y = 200, .value = 30, .on_change = report});

    tap({100, 100});
    tap({100, 150});
    // The finger ends 150 above the slider and still holds it. A report comes with a change of
    // value, so there are fewer reports than touch events.
    drag({100, 200}, {400, 50}, 2);
    EXPECT_THAT(log, ElementsAre("0", "1", "50", "100"));
    EXPECT_FALSE(music.on());
    EXPECT_TRUE(push.on());
    EXPECT_EQ(volume.value(), 100);
}

}  // namespace
}  // namespace engine
