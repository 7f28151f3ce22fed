/*
 * Plays short flat worlds through to the ending and checks that the run still reaches its result
 * once and complete. SetUp brings a test as far as the ending state, and await_pictures then waits
 * until the skip button is up. From there one test lets the credits roll out and the other cuts
 * them short.
 */
#include "flow_test.hpp"

namespace zephra {
namespace {

class Ending : public FlowTest {
protected:
    void SetUp() override {
        maps.set_all_worlds(TestMap::flat(12));
        equip(Pet::pig);
        begin_run();
        ASSERT_TRUE(wait_until([&] { return game().state.ending; }));
    }
    void await_pictures() {
        ASSERT_TRUE(wait_until([&] { return shows("skip.png"); }, 6s));
    }
};

TEST_F(Ending, RollsItsCreditsToTheResultWhateverThePlayerTouches) {
    tap("btn_pause.png");
    suspend();
    resume();
    await_pictures();
    const Millis shown = engine().clock.now();
    wait(10s);
    EXPECT_TRUE(shows("credits.png"));
    drag({game().W / 2, 60}, {game().W / 2, 160});
    suspend();
    resume();
    ASSERT_TRUE(wait_until([&] { return game().state.game_over; }));
    // The sum is 34,980 ms, so the drag and the suspension since `shown` may shift the end by 50
    // ms at most.
    EXPECT_NEAR((engine().clock.now() - shown).count(), 1000 + 1599 * 20 + 1500 + 500, 50);

    await_result();
    EXPECT_TRUE(heard(game().snd.win));
    EXPECT_EQ(stored("SELECT stage_num FROM user"), 9);
    tap("btn_main_result.png");
    expect_lobby();
    EXPECT_TRUE(game().elements.pet.showing());
}

TEST_F(Ending, SkippedAtOnceItEndsOnceAndTheNextRunIsWhole) {
    await_pictures();
    tap("skip.png");
    tap("skip.png");
    await_result();
    EXPECT_EQ(game().audio.playing(1), "");
    // Crediting the run twice would double accrue_score but leave highscore as it was.
    EXPECT_EQ(stored("SELECT accrue_score FROM user"), stored("SELECT highscore FROM user"));

    maps.set_world(1, TestMap::flat());
    tap("restart.png");
    await_play();
    expect_runner_on_the_floor();
    EXPECT_TRUE(game().elements.pet.showing());
    take_events();
    finish_run();
    EXPECT_TRUE(heard(game().snd.gameover));
}

}  // namespace
}  // namespace zephra
