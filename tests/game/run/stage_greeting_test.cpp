#include "game/scene/hud_parts.hpp"
#include "run_test.hpp"

namespace zephra {
namespace {

class StageGreeting : public RunTest {
protected:
    // The seconds that pop up beside the runner, with their clock, are not hidden by the world's banner.
    void expect_clear_of(int world) {
        const engine::Rect banner = game().elements.stage[world - 1].screen_bounds();
        const IconLabel& seconds = game().hud->time_change;
        EXPECT_EQ(seconds.text.text(), "+10");
        for (const engine::Node part : {engine::Node{seconds.text}, engine::Node{seconds.icon}}) {
            const engine::Rect box = part.screen_bounds();
            EXPECT_TRUE(box.bottom() < banner.top() || box.top() > banner.bottom() ||
                        box.right() < banner.left() || box.left() > banner.right())
                << "the banner at " << banner.top() << ".." << banner.bottom() << " meets " << box.left()
                << ", " << box.top();
        }
    }

    bool both_show(int world) {
        return game().elements.stage[world - 1].alpha() == 1 && game().hud->time_change.text.alpha() > 0;
    }
};

TEST_F(StageGreeting, TheTenSecondsOfAStagesStartShowClearOfItsBanner) {
    maps.set_world(1, TestMap::flat(120));  // the next world, and its clock, come soon
    const std::pair<const char*, engine::ScreenSize> cases[] = {
        {"en_US", {1440, 960}}, {"ko_KR", {1280, 720}}, {"ja_JP", {1280, 576}}, {"ko_KR", {1440, 960}}};
    for (const auto& [language, screen] : cases) {
        SCOPED_TRACE(join(language, " ", screen.width, "x", screen.height));
        set_setting("language", language);
        setup.options.screen = screen;
        give(RunItem::time_bonus, 1);
        run();
        ASSERT_TRUE(wait_until([&] { return both_show(1); }, 2s));
        expect_clear_of(1);

        // The clock that drops in after a new world's start.
        ASSERT_TRUE(wait_until([&] { return state().current_stage.starts_with("2_"); }, 15s));
        ASSERT_TRUE(wait_until([&] { return both_show(2); }, 3s));
        expect_clear_of(2);
    }
}

}  // namespace
}  // namespace zephra
