/*
 * Checks timers, tweens, scene changes and random numbers by stepping the engine's own clock, so
 * the results do not depend on the machine's speed. Frames are a sixtieth of a second, and
 * durations that are not whole frames are chosen on purpose to expose rounding. Callbacks write
 * into the fixture's log, which shows both their order and their absence. `take_log` empties it
 * between stages, while a plain look at `log` leaves it as it is.
 */
#include "engine/engine_test.hpp"

namespace engine {
namespace {

using Motion = EngineTest;

TEST_F(Motion, ATenthOfASecondFires600TimesAMinuteAtAnyRefreshRate) {
    for (const int hertz : {30, 60, 144}) {
        int calls = 0;
        const Timer timer = game.timers.every(100ms, [&] { ++calls; });
        // One minute at each rate. At 144 Hz an advance is shorter than a frame, so time has to be
        // carried over from one to the next.
        for (int i = 0; i < 60 * hertz; ++i) game.advance(Millis{1000.0 / hertz});
        EXPECT_EQ(calls, 600) << hertz;
        // The timer refers to `calls`, which ends with this round.
        timer.cancel();
    }
}

TEST_F(Motion, AStallIsNotMadeUpFor) {
    game.advance(10s);
    // Ten seconds would be 600 frames; just 5 are run and the rest is dropped.
    EXPECT_EQ(game.clock.frame(), 5);
    // The result is the part of a frame left over; exactly a quarter means that the stall left no
    // debt.
    EXPECT_NEAR(game.advance(frame_time / 4), 0.25, 1e-6);
}

TEST_F(Motion, ChainsOfTimersAndTweensDoNotDrift) {
    const Node node = stage.add_group();
    int steps = 0;
    Callback next = [&] {
        if (++steps % 2 == 0) {
            game.timers.after(20ms, next);
        } else {
            game.tweens.to(node, {.x = 1, .time = 20ms, .then = next});
        }
    };
    game.timers.after(20ms, next);
    wait(32s);
    // 32 s / 20 ms. Each link has to start at the due time of the one before; starting at the
    // frame that noticed it would stretch 20 ms to two frames and give 960.
    EXPECT_EQ(steps, 1600);
}

TEST_F(Motion, TimersFireByDueTimeAndZeroMeansTheNextFrame) {
    game.timers.after(12ms, note("late"));
    game.timers.every(
        5ms, [&](Tick tick) { log.push_back(std::to_string(tick.count)); }, 4);
    game.timers.next_frame([&] { game.timers.next_frame(note("next")); });
    frames(1);
    // The first frame ends at 16.7 ms and covers 5, 10, 12 and 15 ms, in order of time and not of
    // creation.
    EXPECT_THAT(take_log(), ElementsAre("1", "2", "late", "3"));
    frames(5);
    // A `next_frame` asked for inside another waits one more frame. The fourth and last tick is
    // due at 20 ms.
    EXPECT_THAT(take_log(), ElementsAre("next", "4"));
    EXPECT_EQ(game.timers.size(), 0U);
}

TEST_F(Motion, APausedTimerKeepsItsTimeAndAFinishedOneIsInert) {
    const Timer timer = game.timers.after(500ms, note("fired"));
    wait(200ms);
    EXPECT_NEAR(timer.pause().count(), 300, 1e-6);
    wait(1s);
    // Pausing twice changes nothing, and neither does resuming twice below.
    EXPECT_NEAR(timer.pause().count(), 300, 1e-6);
    EXPECT_NEAR(timer.resume().count(), 300, 1e-6);
    timer.resume();
    // The remaining 300 ms are 18 frames, so it must be silent for 17.
    frames(17);
    EXPECT_THAT(log, IsEmpty());
    frames(1);
    EXPECT_THAT(take_log(), ElementsAre("fired"));

    game.timers.after(50ms, note("heir"));  // in the finished timer's memory
    // The old handle must not touch the new timer, so it reports no time left and cancels nothing.
    EXPECT_EQ(timer.pause(), 0ms);
    timer.cancel();
    wait(1s);
    EXPECT_THAT(log, ElementsAre("heir"));
}

TEST_F(Motion, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
    const Node node = square(stage, {0, 0});
    game.tweens.to(node, {.x = 100,
                          .scale = 1,
                          .delta = true,
                          .delay = 100ms,
                          .time = 200ms,
                          .ease = Ease::in_quad,
                          .on_start = note("start"),
                          .then = note("done")});
    frames(3);
    // Still within the delay of 6 frames, so the tween starts from 50 and not from 0.
    node.set_x(50);
    frames(9);
    // Six frames into twelve is half the time, and in_quad makes that a quarter of the way: 50 +
    // 25.
    EXPECT_NEAR(node.x(), 75, 1e-6);
    EXPECT_THAT(take_log(), ElementsAre("start"));
    frames(6);
    EXPECT_EQ(node.x(), 150);
    // With `delta` the scale is added too: 1 + 1.
    EXPECT_EQ(node.y_scale(), 2);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Motion, PauseAllHoldsOnlyTheTweensThatExist) {
    const Node held = stage.add_group();
    const Node free = stage.add_group();
    game.tweens.to(held, {.x = 60, .time = 1s});
    frames(10);
    game.tweens.pause_all();
    game.tweens.to(free, {.x = 60, .time = 1s});
    frames(20);
    EXPECT_NEAR(held.x(), 10, 1e-6);
    EXPECT_NEAR(free.x(), 20, 1e-6);
    game.tweens.resume_all();
    frames(5);
    // 10 frames before the pause and 5 after it, at one unit a frame; the 20 in between do not
    // count.
    EXPECT_NEAR(held.x(), 15, 1e-6);
}

TEST_F(Motion, CancellingOrRemovingEndsATweenWithoutItsCallback) {
    const Node cancelled = stage.add_group();
    const Group removed = stage.add_group();
    const Tween tween = game.tweens.to(cancelled, {.x = 60, .time = 1s, .then = note("cancelled")});
    // Removing the parent must end this tween too, even though it is paused.
    game.tweens.to(removed.add_group(), {.x = 60, .then = note("removed")}).pause();
    frames(10);
    tween.cancel();
    removed.remove();
    wait(2s);
    EXPECT_NEAR(cancelled.x(), 10, 1e-6);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(game.tweens.size(), 0U);
}

TEST_F(Motion, ALoopOfInstantTweensTakesAFrameEach) {
    int laps = 0;
    Callback lap = [&] {
        ++laps;
        game.tweens.to(stage, {.time = 0ms, .then = lap});
    };
    lap();
    frames(3);
    // One lap from the direct call and one per frame. If an instant tween ended at once, the laps
    // would call each other without end.
    EXPECT_EQ(laps, 4);
}

TEST_F(Motion, ScenesHearTheirFourEventsInOrder) {
    std::map<std::string, Group> views;
    for (const std::string name : {"a", "b"}) {
        const auto hear = [&, name](std::string event) {
            // Copies the name and the event, because both are gone by the time the scene calls
            // back.
            return [&, name, event](Group view) {
                views[name] = view;
                log.push_back(event + " " + name);
            };
        };
        game.scenes.add(name, {hear("create"), hear("enter"), hear("exit"), hear("destroy")});
    }
    game.scenes.go_to("a");
    frames(1);
    game.scenes.go_to("b", Transition::cross_fade, 200ms);
    wait(100ms);
    EXPECT_NEAR(views["a"].alpha(), 0.5, 1e-6);
    EXPECT_NEAR(views["b"].alpha(), 0.5, 1e-6);
    // The old scene exits when the fade begins; the new one enters only when it ends.
    EXPECT_THAT(take_log(), ElementsAre("create a", "enter a", "exit a", "create b"));
    wait(100ms);
    EXPECT_FALSE(views["a"].showing());
    game.scenes.destroy("b");
    // Destroying the current scene makes it exit first.
    EXPECT_THAT(log, ElementsAre("enter b", "exit b", "destroy b"));
    EXPECT_FALSE(views["b"]);
}

TEST_F(Motion, AFadeShowsTheNewSceneOnlyOnceTheOldIsGone) {
    std::map<std::string, Group> views;
    for (const std::string name : {"a", "b"}) {
        game.scenes.add(name, {.create = [&, name](Group view) { views[name] = view; },
                               .enter = [&, name](Group) { log.push_back("enter " + name); }});
    }
    game.scenes.go_to("a");
    frames(1);
    take_log();
    game.scenes.go_to("b", Transition::fade, 200ms);
    wait(100ms);
    EXPECT_NEAR(views["a"].alpha(), 0.5, 1e-6);
    EXPECT_EQ(views["b"].alpha(), 0);
    // The 200 ms hold for each half: the old scene goes within the first, so 300 ms is the middle
    // of the second.
    wait(200ms);
    EXPECT_FALSE(views["a"].showing());
    EXPECT_NEAR(views["b"].alpha(), 0.5, 1e-6);
    EXPECT_THAT(log, IsEmpty());
    wait(100ms);
    EXPECT_THAT(take_log(), ElementsAre("enter b"));
    EXPECT_EQ(views["b"].alpha(), 1);
}

TEST(RandomNumbers, AreTheSameEverywhereAndReachBothEnds) {
    // The expected value is the last four hex digits of that number.
    EXPECT_EQ(Random{0}.between(0, 0xffff), 0xcdaf);  // SplitMix64 begins with 0xe220a8397b1dcdaf

    Random random{7};
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[random.between(-1, 1)];
    EXPECT_EQ(counts.size(), 3U);
    // Looking up a missing value would add it to the map, so the size is checked before this.
    for (int value = -1; value <= 1; ++value) EXPECT_NEAR(counts[value], 1000, 100);
}

}  // namespace
}  // namespace engine
