/*
 * Queues short texts and checks when each is at its place near the bottom and when it is gone. A
 * text has 2300 ms, of which the last part is its exit.
 */
#include "game/scene/toast.hpp"

#include "scene_test.hpp"

namespace zephra {
namespace {

using Toast = SceneTest;

TEST_F(Toast, QueuedTextsShowInTurnEvery2300Ms) {
    enter();
    const std::vector<std::string> queued{"first", "second", "third"};
    for (const auto& text : queued) popup(game(), text);

    for (const auto& text : queued) {
        wait(100ms);
        EXPECT_NEAR(locate(text).box.center().y, H - 30, 0.01) << text;
        wait(2000ms);
        EXPECT_NEAR(locate(text).box.center().y, H - 30, 0.01) << text;
        wait(200ms);
        EXPECT_FALSE(shows(text)) << text;
    }
}

TEST_F(Toast, ALateArrivalCutsTheExitShortAndGetsItsFullTime) {
    enter();
    popup(game(), "early");
    // The first text is already on its way out here, 40 ms before its time is up.
    wait(2260ms);
    popup(game(), "late");
    popup(game(), "last");

    wait(2100ms);
    EXPECT_NEAR(locate("late").box.center().y, H - 30, 0.01);
    // That makes 2400 ms since the late text came, so the last one has taken its turn.
    wait(300ms);
    EXPECT_TRUE(shows("last"));
}

}  // namespace
}  // namespace zephra
