#include "game/run/tutorial.hpp"
#include "run_test.hpp"

namespace zephra {
namespace {

class TutorialScriptTest : public RunTest {
protected:
    // Answers every wait after that long, and returns how far the world had come at each.
    std::vector<int> play_through(Millis hesitation) {
        to_lobby();
        game().dataTable.tutorial = false;
        start_tutorial(game());
        const int start = game().distance_raw;
        jump();
        EXPECT_EQ(game().jump_count, 0) << "nobody asked for a jump";

        std::vector<int> stops;
        while (wait_until([&] { return state().pause || !game().gameVars.tutorial; }) && state().pause) {
            stops.push_back(game().distance_raw - start);
            wait(hesitation);
            tap(game().gameVars.jump_ready ? engine::Vec2{5, H / 2} : engine::Vec2{45, H - 45});
            if (state().pause) break;
        }
        return stops;
    }
};

TEST_F(TutorialScriptTest, KeepsItsPaceWithTheWorldAndEndsInTheLobby) {
    equip(Pet::toad);
    const auto prompt = play_through(0ms);
    EXPECT_EQ(prompt.size(), 10);
    EXPECT_EQ(play_through(10s + engine::frame_time), prompt);

    EXPECT_FALSE(game().gameVars.tutorial);
    EXPECT_EQ(stored_setting("tutorial"), "true");
    wait(3s);
    EXPECT_EQ(state().selected_pet, Pet::toad);
    EXPECT_EQ(game().speed_step, 1);
    EXPECT_EQ(game().audio.playing(1), game().tracks.music_ready.path);
    EXPECT_FALSE(game().elements.btn_launch.showing());
    start_run();
}

}  // namespace
}  // namespace zephra
