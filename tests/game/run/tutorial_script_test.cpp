/*
 * Plays the tutorial from the lobby by answering each of its pauses with the tap it asks for, and
 * checks what it leaves behind. The flag in dataTable tells whether the tutorial has been done,
 * while the one in gameVars tells whether it is running. The tests also cover a login and a trip
 * out of the game while it runs.
 */
#include "game/run/tutorial.hpp"
#include "game/social/login.hpp"
#include "run_test.hpp"

namespace zephra {
namespace {

class TutorialScriptTest : public RunTest {
protected:
    // Clearing the flag makes the tutorial count as not yet done, so it can be begun more than
    // once in a test.
    void begin() {
        to_lobby();
        game().dataTable.tutorial = false;
        start_tutorial(game());
    }

    // Answers every wait after that long, and returns how far the world had come at each.
    std::vector<int> play_through(Millis hesitation) {
        const int start = game().distance_raw;
        jump();
        EXPECT_EQ(game().jump_count, 0) << "nobody asked for a jump";

        std::vector<int> stops;
        // The wait ends at a pause or at the end of the tutorial; the second condition lets only a
        // pause into the loop.
        while (wait_until([&] { return state().pause || !game().gameVars.tutorial; }) && state().pause) {
            stops.push_back(game().distance_raw - start);
            wait(hesitation);
            // A requested jump is answered at the left edge at half height, the other request near
            // the lower left corner.
            tap(game().gameVars.jump_ready ? engine::Vec2{5, H / 2} : engine::Vec2{45, H - 45});
            // A tap that does not lift the pause ends the loop, and the list of stops then comes
            // out too short.
            if (state().pause) break;
        }
        return stops;
    }
};

TEST_F(TutorialScriptTest, KeepsItsPaceWithTheWorldAndEndsInTheLobby) {
    equip(Pet::toad);
    begin();
    const auto prompt = play_through(0ms);
    EXPECT_EQ(prompt.size(), 10);
    begin();
    // Equal distances after ten seconds of hesitation at each stop prove that the world stands
    // still while it waits.
    EXPECT_EQ(play_through(10s + engine::frame_time), prompt);

    EXPECT_FALSE(game().gameVars.tutorial);
    EXPECT_EQ(stored_setting("tutorial"), "true");
    wait(3s);
    // The pet equipped before the tutorial is back afterwards.
    EXPECT_EQ(state().selected_pet, Pet::toad);
    EXPECT_EQ(game().speed_step, 1);
    EXPECT_EQ(game().audio.playing(1), game().tracks.music_ready.path);
    EXPECT_FALSE(game().elements.btn_launch.showing());
    start_run();
}

TEST_F(TutorialScriptTest, ALoginWaitsUntilItIsOver) {
    begin();
    sql("INSERT INTO item (item_id, division, num) VALUES ('bunsin', 'item', 4)");
    connect_login(game(), "me", "");
    // The login has been made, but its items are not taken over until the tutorial is finished.
    EXPECT_EQ(game().dataTable.item_num[RunItem::bunsin], 0);
    EXPECT_EQ(play_through(0ms).size(), 10);
    EXPECT_EQ(game().dataTable.item_num[RunItem::bunsin], 4);
    wait(3s);
    start_run();
}

// The lobby shrugs a trip away off, while the tutorial ends the game.
TEST_F(TutorialScriptTest, ComingBackToTheGameDuringItQuits) {
    to_lobby();
    suspend();
    resume();
    wait(100ms);
    EXPECT_THAT(take_events(harness::Event::Kind::exit), IsEmpty());
    EXPECT_FALSE(state().pause);

    game().dataTable.tutorial = false;
    start_tutorial(game());
    wait(1s);
    suspend();
    // Leaving alone does not quit; the exit comes with the return.
    EXPECT_THAT(take_events(harness::Event::Kind::exit), IsEmpty());
    resume();
    wait(50ms);
    EXPECT_THAT(take_events(harness::Event::Kind::exit), SizeIs(1));
}

}  // namespace
}  // namespace zephra
