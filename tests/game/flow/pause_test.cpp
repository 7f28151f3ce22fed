/*
 * Stops runs by button, by suspension and by leaving for the lobby, and checks that nothing is
 * lost, gained or carried over. The tests reach a certain moment of a run, interrupt it there, and
 * then compare the game's state with what it was before or with a clean lobby. Several of them tap
 * during the fade between run and lobby, where the pause button can still be found although
 * pausing must no longer work.
 */
#include "flow_test.hpp"
#include "game/rules/hawk.hpp"
#include "game/rules/power_ups.hpp"
#include "game/rules/rides.hpp"
#include "game/run/damage.hpp"
#include "game/run/go_main.hpp"
#include "game/scene/start_coin.hpp"

namespace zephra {
namespace {

class Pause : public FlowTest {
protected:
    // A hit, a shield, a knife and a double jump are all under way when the pause comes.
    std::vector<double> play_with_a_pause_of(Millis length) {
        begin_run();
        wait(1500ms);
        take_damage(game(), DamageKind::huddle);
        run_protect(game(), 3s);
        jump();
        wait(200ms);
        jump();
        tap("btn_pause.png");
        wait(length);
        tap("btn_resume.png");

        std::vector<double> trace;
        // Forty samples 100 ms apart follow the four seconds after the resume, six values at a
        // time. An effect that ran on during the pause, or lost its place, shows up as a shifted
        // value in one of them.
        for (int i = 0; i < 40; ++i) {
            wait(100ms);
            const Game& now = game();
            trace.insert(trace.end(), {now.state.game_time, 1.0 * now.distance_raw, now.runner.run.y(),
                                       1.0 * now.state.damage, 1.0 * now.state.item_shield,
                                       now.arr.pools[ObjectType::knife].slots[1].node.x()});
        }
        return trace;
    }
};

TEST_F(Pause, OfAnyLengthCostsNothing) {
    maps.set_world(1, TestMap::flat().put(25, ObjectType::knife, 12));
    const auto after_a_blink = play_with_a_pause_of(50ms);
    // Both runs have the same map and the same inputs, so the length of the pause is the only
    // difference between the traces.
    EXPECT_THAT(play_with_a_pause_of(60s), testing::Pointwise(testing::DoubleNear(0.01), after_a_blink));
}

TEST_F(Pause, ASuspensionHoldsTheRunAndItsMusic) {
    begin_run();
    wait(1s);
    suspend();
    resume();
    // The pair holds copies, so it keeps the values of this moment while the game goes on changing
    // its own.
    const auto held = std::pair{game().state.game_time, game().distance_raw};
    wait(2s);
    EXPECT_TRUE(shows("Pause"));
    EXPECT_FALSE(game().elements.stage[0].showing());
    EXPECT_TRUE(game().audio.is_paused(1));
    EXPECT_EQ(held, std::pair(game().state.game_time, game().distance_raw));

    choose("btn_resume.png");
    EXPECT_FALSE(shows("Pause"));
    EXPECT_FALSE(game().audio.is_paused(1));
    // game_time counts down, so a smaller value shows that the run is moving again.
    EXPECT_LT(game().state.game_time, held.first);
}

TEST_F(Pause, ADialogThatIsFadingOutDoesNotStayInTheWay) {
    setup.options.platform = "Android";
    begin_run();
    press_back();
    wait(400ms);
    tap("btn_cancel.png");
    // The suspension comes right after the cancel tap, while the dialog is still on its way out,
    // and the resume button must answer all the same.
    suspend();
    resume();
    choose("btn_resume.png");
    EXPECT_FALSE(game().state.pause);
}

TEST_F(Pause, InTheSkyTheClockStaysStopped) {
    maps.set_world(1, TestMap::flat().put(30, ObjectType::tang3, 3));
    begin_run();
    ASSERT_TRUE(wait_until([&] { return game().state.current_stage.starts_with("sky"); }, 8s));
    const double time = game().state.game_time;
    choose("btn_pause.png");
    choose("btn_resume.png");
    // Exact equality is meant: in the sky the clock may not lose even one tick around the pause.
    EXPECT_EQ(game().state.game_time, time);

    choose("btn_pause.png");
    tap("btn_main.png");
    expect_lobby();
    // Anything the sky ride had still scheduled gets ten seconds to go off in the lobby, where it
    // would change the stage or set the flags again.
    wait(10s);
    EXPECT_EQ(game().state.current_stage, "ready");
    EXPECT_FALSE(game().state.sky || game().state.ride);
}

TEST_F(Pause, MainLeavesNothingOfTheRunBehind) {
    const std::function<void()> situations[] = {
        [&] { turn_into_hawk(game()); },
        [&] { load_ride(game(), Ride::rocket); },
        [&] { load_ride(game(), Ride::tuttle); },
        [&] { take_damage(game(), DamageKind::enemy); },
    };
    // The lobby is built once, before the loop, so that a later run starts from the lobby that the
    // one before it left behind. Leftovers would then also disturb the next round.
    to_lobby();
    for (const auto& bring_about : situations) {
        // Traces the index of the situation, 0 to 3. This needs the loop variable to be a
        // reference into the array.
        SCOPED_TRACE(&bring_about - situations);
        start_run();
        expect_runner_on_the_floor();
        bring_about();
        wait(700ms);
        choose("btn_pause.png");
        tap("btn_main.png");
        // A second tap while the game is leaving the run must not pause it again.
        tap("btn_pause.png");
        expect_lobby();
        const State& state = game().state;
        EXPECT_FALSE(state.pause || state.ride || state.view_ride || state.item_shield || state.damage);
    }
    // Four runs have been left by now, and none of them may have been credited.
    EXPECT_EQ(stored("SELECT accrue_distance FROM user"), 0);
}

TEST_F(Pause, TheLobbysRunnerPicksUpNothingOfTheRun) {
    begin_run();
    wait(1s);
    choose("btn_pause.png");
    tap("btn_main.png");
    // The item is launched about 100 ms before the leaving ends, and expect_lobby then lets 1.5 s
    // pass in which it could reach the runner.
    wait(leaving_time - 100ms);
    startCoin(game(), ObjectType::item_dog, {.x = game().W - 55, .y = 280});
    expect_lobby();
    EXPECT_FALSE(heard(game().snd.item_breck));
}

TEST_F(Pause, TheLobbyCannotBePausedWhileTheRunsButtonFades) {
    begin_run();
    wait(1s);
    choose("btn_pause.png");
    tap("btn_main.png");
    ASSERT_TRUE(wait_until([&] { return !game().state.is_start; }, leaving_time + 1s));
    // Below the options button, which covers the rest of it in the lobby.
    const engine::Rect button = locate("btn_pause.png").box;
    // Aims 2 above the button's bottom edge: with a height of 40, that is 18 below the centre.
    tap(button.center() + engine::Vec2{0, button.height / 2 - 2});
    EXPECT_FALSE(game().state.pause);
    EXPECT_FALSE(shows("btn_resume.png"));
    expect_runner_on_the_floor();
}

// The previews of the relay and the revival drop the runner through the floor and throw one up through it
// again, here at every moment of the floor's drift. A platform that the rising runner's box opened beyond
// the reach of its feet used to drift under it and let it fall into the pit.
TEST_F(Pause, TheLobbysRunnerStaysOnTheFloorThroughThePreviewsAfterARunLeftMidJump) {
    maps.set_world(1, TestMap::flat(40));
    begin_run();
    ASSERT_TRUE(wait_until([&] { return game().state.current_stage.starts_with("2_"); }, 10s));
    wait(200ms);
    jump();
    wait(250ms);
    // y grows downwards, so a negative velocity means rising. Without this check a change in the
    // jump's timing could leave the test passing without its mid-jump case.
    ASSERT_LT(game().runner.run.body().velocity().y, 0) << "still rising";
    choose("btn_pause.png");
    tap("btn_main.png");
    for (int tap_on_the_way = 0; tap_on_the_way < 2; ++tap_on_the_way) {
        wait(leaving_time / 3);
        tap("btn_pause.png");
    }
    expect_lobby();

    choose("ready_start.png");
    constexpr int frames_of_drift = 48;  // the floor's pieces are 80 apart and drift by 100 a second
    for (int lead = 0; lead < frames_of_drift; ++lead) {
        wait(lead * engine::frame_time);
        tap(lead % 2 == 0 ? "Revival" : "Relay");
        wait(2500ms);
        // Stricter than the 15 that expect_runner_on_the_floor allows, since this map and moment
        // leave the runner standing still on flat ground.
        ASSERT_NEAR(game().runner.run.y() + game().runner.v_height_bottom, 290, 2) << lead;
    }
}

TEST_F(Pause, NothingPausesARunWhoseTimeIsOut) {
    begin_run();
    game().state.game_time = 0.1;
    // The 0.1 s run out during this wait, but the result is not up yet. A pause accepted in
    // between would keep it from coming.
    wait(300ms);
    suspend();
    resume();
    tap("btn_pause.png");
    EXPECT_FALSE(game().state.pause);
    await_result();
}

}  // namespace
}  // namespace zephra
