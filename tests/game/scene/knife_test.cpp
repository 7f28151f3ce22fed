/*
 * Puts knives into the scene and follows each from its blinking lane to its throw two seconds
 * later. Pausing, cancelling and the end of the run act on that delay, so the waits end just
 * before and just after it.
 */
#include "game/scene/knife_warnings.hpp"
#include "game/scene/start_coin.hpp"
#include "scene_test.hpp"

namespace zephra {
namespace {

class Knife : public SceneTest {
protected:
    void SetUp() override {
        enter();
        // The scene is only the lobby, so the state is set by hand to that of a run in progress.
        game().state.play = true;
    }

    const RunObject& put_knife(double y = 100) {
        return startCoin(game(), ObjectType::knife, {.x = -30, .y = y});
    }
    bool warns() { return shows("ui_danger1.png") || shows("ui_danger2.png"); }
};

TEST_F(Knife, ItsLaneBlinksForTwoSecondsBeforeItFlies) {
    const RunObject& knife = put_knife();
    put_knife(60);
    wait(1950ms);
    EXPECT_TRUE(warns());
    // The lane is drawn 10 units above the y of the knife, which is 100.
    EXPECT_EQ(find_all("laser.png").front().box.center().y, 90);
    EXPECT_EQ(times_heard(game().snd.warning.sound), 10) << "two lanes blinking together make one sound";
    EXPECT_EQ(knife.node.x(), -30);

    wait(100ms);
    EXPECT_FALSE(warns());
    EXPECT_NEAR(knife.body().velocity().x, 1200, 0.01);
    EXPECT_EQ(times_heard(game().snd.throw_knife.sound), 2);
    wait(350ms);
    EXPECT_FALSE(shows("laser.png"));
}

TEST_F(Knife, APauseHoldsTheThrow) {
    const RunObject& knife = put_knife();
    wait(1s);
    pause_knife_warnings(game());
    wait(5s);
    resume_knife_warnings(game());
    // One second before the pause and 950 ms after it make 1950 ms; the five seconds between do
    // not count.
    wait(950ms);
    EXPECT_FALSE(knife.body().active());
    wait(100ms);
    EXPECT_TRUE(knife.body().active());
}

TEST_F(Knife, NoneFliesOnceCalledOffOrAfterTheRun) {
    put_knife();
    wait(1s);
    cancel_knife_warnings(game(), 300ms);
    game().state.game_over = true;
    // This knife comes after the end of the run, the other was called off before it, and neither
    // may fly.
    put_knife();

    wait(320ms);
    EXPECT_FALSE(warns() || shows("laser.png"));
    wait(2s);
    EXPECT_EQ(times_heard(game().snd.throw_knife.sound), 0);
}

TEST_F(Knife, TheSignOfALaneAboveTheScreenStaysInSight) {
    put_knife(-200);
    wait(200ms);
    EXPECT_TRUE(warns());
}

}  // namespace
}  // namespace zephra
