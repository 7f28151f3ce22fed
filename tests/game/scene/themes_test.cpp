/*
 * Switches between themes and worlds and checks backdrop, tint, rain, sound and music, then
 * whether the layers fill the screen at several widths. change_bg does its work over time: a wipe
 * covers the screen, the theme changes behind it, and rain and music follow. Most tests therefore
 * wait, or step in before the change is complete. The gap checks call show_background directly,
 * without a wipe.
 */
#include "game/run/themes.hpp"

#include "app/audio.hpp"
#include "game/scene/backgrounds.hpp"
#include "scene_test.hpp"

namespace zephra {
namespace {

class Themes : public SceneTest {
protected:
    bool rains() { return shows("rain1.png") || shows("rain2.png") || shows("rain3.png"); }
    std::string_view music() { return game().audio.playing(music_channel); }

    // How far from the left edge the boxes cover the screen without a break.
    static double covered(std::vector<engine::Rect> boxes) {
        // The order by left edge lets one pass do. Boxes over 0..300, 290..600 and 650..800 give
        // 600, because the third starts beyond the reach and nothing after it starts further left.
        std::ranges::sort(boxes, {}, &engine::Rect::x);
        double reach = 0;
        for (const engine::Rect& box : boxes) {
            if (box.left() <= reach) reach = std::max(reach, box.right());
        }
        return reach;
    }

    std::map<std::string, std::vector<engine::Rect>> layers_on_screen() {
        std::map<std::string, std::vector<engine::Rect>> layers;
        for (const engine::Thing& thing : screen()) {
            // The search starts at the last slash, so only pictures whose file name begins with bg
            // count as layers, such as beach/bg_middle.png.
            if (thing.image.find("/bg", thing.image.rfind('/')) != std::string::npos) {
                layers[thing.image].push_back(thing.box);
            }
        }
        return layers;
    }
};

TEST_F(Themes, EachWorldBringsItsLookWeatherAndMusic) {
    enter();
    const Tracks& tracks = game().tracks;
    // Worlds 2 and 7 share a theme but not tint and rain. The table ends with worlds 1 and 2 to
    // show that nothing of the later worlds sticks.
    const struct {
        int world;
        Theme theme;
        const char* layer;
        engine::Color tint;
        bool rain;
        engine::Sound track;
    } worlds[] = {
        {2, Theme::city, "bg/bg.png", engine::white, false, tracks.music_3},
        {3, Theme::beach, "beach/bg_middle.png", engine::white, true, tracks.music_5},
        {4, Theme::city2, "city2/bg.png", engine::white, false, tracks.music_2},
        {5, Theme::forest2, "forest2/bg.png", engine::white, true, tracks.music_4},
        {6, Theme::beach, "beach/bg_middle.png", {255, 255, 105}, false, tracks.music_5},
        {7, Theme::city, "bg/bg.png", {255, 180, 255}, true, tracks.music_3},
        {8, Theme::castle, "castle/bg.png", engine::white, false, tracks.music_5},
        {1, Theme::forest, "forest/bg.png", engine::white, false, tracks.music},
        {2, Theme::city, "bg/bg.png", engine::white, false, tracks.music_3},
    };
    for (const auto& [world, theme, layer, tint, rain, track] : worlds) {
        SCOPED_TRACE(world);
        change_bg(game(), theme, world);
        wait(650ms);
        // The sounds up to here are dropped, so the count below covers just the next two seconds,
        // in which a beach has one wave.
        take_events();
        wait(2s);
        EXPECT_EQ(game().state.running_bg, theme);
        // The tint sits on the parent of the layer, not on the picture itself.
        EXPECT_EQ(locate(layer).node.parent().tint(), tint);
        EXPECT_EQ(rains(), rain);
        EXPECT_EQ(music(), track.path);
        EXPECT_EQ(times_heard(game().snd.wave_small.sound), theme == Theme::beach ? 1 : 0);
    }
}

TEST_F(Themes, AWorldThatIsLeftAtOnceDoesNotFollowThePlayerIntoTheLobby) {
    enter();
    change_bg(game(), Theme::beach, 3);
    wait(500ms);
    // Without a world the change brings neither rain nor a track, and it also has to call off what
    // world 3 still had coming.
    change_bg(game(), Theme::forest, std::nullopt);
    play_music(game(), game().tracks.music_ready);

    wait(3s);
    EXPECT_EQ(game().state.running_bg, Theme::forest);
    EXPECT_FALSE(rains());
    EXPECT_EQ(music(), game().tracks.music_ready.path);
}

TEST_F(Themes, NoTrackStartsAfterTheGameIsOver) {
    enter();
    change_bg(game(), Theme::city, 2);
    // The run ends after the change has been asked for but before its track begins.
    game().state.game_over = true;
    wait(2s);
    EXPECT_EQ(music(), "");
}

// With the camera at its highest, only the backdrop itself is left to cover the black.
TEST_F(Themes, EveryThemeFillsTheScreenHoweverHighTheRunnerIs) {
    enter(711);
    game().group.ready.hide();
    game().elements.gray_bg.set_alpha(0);
    for (const Theme theme : all_ids<Theme>) {
        game().state.running_bg = theme;
        show_background(game(), theme);
        for (const double height : {255, -730}) {
            // The runner sets the height of the camera but is hidden, so that no black in its
            // picture is counted.
            game().runner.run.set_y(height).hide();
            step();
            // A black pixel is a spot that no backdrop covers.
            EXPECT_EQ(std::ranges::count(capture().pixels, engine::black), 0) << text_of(theme) << height;
        }
    }
}

class Screens : public Themes, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    // Each test starts in a lobby that already has the width and the mirroring of its case.
    void SetUp() override { enter(std::get<int>(GetParam()), std::get<bool>(GetParam())); }
};

TEST_P(Screens, NoLayerEverShowsAGap) {
    for (const Theme theme : all_ids<Theme>) {
        show_background(game(), theme);
        // The slowest layer goes round once, in strides of 30 units.
        for (int stride = 0; stride < 90; ++stride) {
            scroll_backgrounds(game(), 900ms);
            const auto layers = layers_on_screen();
            // Without this, a theme that shows no layers would pass, as the loop below would have
            // nothing to check.
            ASSERT_FALSE(layers.empty());
            for (const auto& [image, boxes] : layers) ASSERT_GE(covered(boxes), game().W) << image;
        }
    }
}

TEST_P(Screens, AWipeHidesEachSwitchAndThenLeaves) {
    // The way into the sky and the way out of it share a wipe that differs from the one between
    // worlds.
    const std::pair<Theme, const char*> changes[] = {
        {Theme::city, "screen01_m.png"}, {Theme::sky, "screen02_m.png"}, {Theme::city, "screen02_m.png"}};
    for (const auto& [theme, wipe] : changes) {
        change_bg(game(), theme, std::nullopt);
        // The wait ends as the theme changes, which is the moment when the wipe has to cover the
        // whole screen.
        ASSERT_TRUE(wait_until([&, wanted = theme] { return game().state.running_bg == wanted; }, 1s));
        const engine::Rect box = locate(wipe).box;
        EXPECT_GE(covered({box}), game().W) << text_of(theme);
        EXPECT_TRUE(box.top() <= 0.01 && box.bottom() >= H) << text_of(theme);
        wait(700ms);
        EXPECT_FALSE(shows(wipe));
    }
}

// Four widths, each plain and mirrored, make eight cases for every test.
INSTANTIATE_TEST_SUITE_P(WidthsAndMirrors, Screens,
                         testing::Combine(testing::Values(480, 569, 711, 1318), testing::Bool()));

}  // namespace
}  // namespace zephra
