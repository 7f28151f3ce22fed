#pragma once

#include "support/game_test.hpp"
#include "support/test_maps.hpp"

namespace zephra {

// The game on flat, empty stages, with the steps that lead through a run and out of it.
class FlowTest : public support::GameTest {
protected:
    using TestMap = support::TestMap;
    using Event = harness::Event::Kind;

    support::TestMaps maps{setup};

    void begin_run() {
        to_lobby();
        start_run();
    }

    // Spares a test the forty seconds that the clock would take.
    void run_out_of_time() {
        game().state.game_time = 0.1;
        ASSERT_TRUE(wait_until([&] { return game().state.game_over; }, 1s));
    }

    bool can_leave_result() {
        return shows("btn_main_result.png") && locate("btn_main_result.png").alpha == 1;
    }

    // Answers every mission dialog with OK.
    void await_result() {
        for (int polls = 0; polls < 100 && !can_leave_result(); ++polls) {
            if (shows("receive_reward_mission.png")) tap("btn_check.png");
            wait(200ms);
        }
        ASSERT_TRUE(can_leave_result());
    }

    void finish_run() {
        run_out_of_time();
        await_result();
    }

    void await_play() {
        ASSERT_TRUE(wait_until([&] { return game().state.play; }, 5s));
    }

    // Visible, solid and under gravity, once it has had the time to land.
    void expect_runner_on_the_floor() {
        wait(1500ms);
        const RunnerLayout& runner = game().runner;
        EXPECT_TRUE(runner.run.showing());
        EXPECT_FALSE(runner.run.body().sensor());
        EXPECT_EQ(runner.run.body().gravity_scale(), 1);
        EXPECT_NEAR(runner.run.y() + runner.v_height_bottom, 290, 15);
    }

    void expect_lobby() {
        expect_runner_on_the_floor();
        EXPECT_TRUE(shows("ready_start.png"));
        for (const char* gone : {"game_result.png", "game_result2.png", "btn_pause.png", "btn_resume.png"}) {
            EXPECT_FALSE(shows(gone)) << gone;
        }
        EXPECT_EQ(game().speed_step, 1);
        EXPECT_EQ(game().audio.playing(1), game().tracks.music_ready.path);
        EXPECT_FALSE(game().audio.is_paused(1));
    }

    bool heard(const Effect& effect) {
        return std::ranges::count(take_events(Event::sound), effect.sound.path) > 0;
    }
};

}  // namespace zephra
