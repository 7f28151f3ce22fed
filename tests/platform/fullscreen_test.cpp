// Full screen in a real window, on a display wider than the window and of another shape.
#include "config.hpp"
#include "platform/desktop.hpp"
#include "platform/main_loop.hpp"
#include "platform/video/png.hpp"
#include "platform/video/window.hpp"
#include "real_display.hpp"
#include "support/rig_test.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::FieldsAre;

constexpr engine::ScreenSize wide_display{2560, 1080};

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

void PrintTo(const Geometry& geometry, std::ostream* out) {
    *out << geometry.width << 'x' << geometry.height << '+' << geometry.x << '+' << geometry.y;
}

/// Where the X server has the window, whatever SDL believes.
Geometry window_geometry() {
    int code = 0;
    const std::string answer = output_of("xdotool search --name '^test$' getwindowgeometry --shell", code);
    Geometry geometry;
    const int read = std::sscanf(answer.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &geometry.x,
                                 &geometry.y, &geometry.width, &geometry.height);
    EXPECT_EQ(read, 4) << "xdotool found no window";
    return geometry;
}

/// A picture, a line of text and a card that counts its taps.
void build_scene(engine::Engine& engine, int& taps) {
    const auto stage = engine.display.stage();
    stage.add_image("images/splash.png", {.x = 284, .y = 160});
    stage.add_text("Ninja 닌자 忍者", {.x = 150, .y = 250, .size = 24});
    stage.add_rect({.x = 450, .y = 80, .width = 150, .height = 60, .color = {200, 60, 40}, .radius = 12})
        .on_tap([&taps] { ++taps; });
}

struct FullScreen : support::RigTest {
    /// Plays the scene in a 1280 x 720 window on a display of `display`, and takes the steps half a second
    /// apart, each after the window has handled what the one before sent it.
    void play(engine::ScreenSize display, const std::vector<std::function<void()>>& steps) {
        const RealDisplay server{display};
        documents();
        Desktop desktop{"test", zephra::game_icon, setup.options, {setup.options.screen}, content, 1};
        engine::Engine& live = desktop.engine;

        build_scene(live, taps);
        for (std::size_t step = 0; step <= steps.size(); ++step) {
            live.timers.after(500ms * (step + 1), [&, step] {
                if (step < steps.size()) return steps[step]();
                desktop.device.exit();
            });
        }
        run_main_loop(live, desktop.window, *desktop.speaker, desktop.device);
    }

    /// The display, in a file of the documents.
    std::function<void()> photograph(const std::string& name) {
        return [this, file = (documents() / name).string()] { shell("import -window root " + file); };
    }

    /// The scene as the game's own renderer draws it on a screen of that size.
    Bitmap drawn_on(engine::ScreenSize screen) {
        start();
        int ignored = 0;
        build_scene(engine(), ignored);
        setup.options.screen = screen;
        return capture();
    }

    const Content content = zephra::content_for(setup.options);
    int taps = 0;
};

TEST_F(FullScreen, KeysFillTheDisplayAndGiveTheWindowBack) {
    for (const char* keys : {"F11", "alt+Return"}) {
        std::vector<Geometry> seen;
        const auto measure = [&] { seen.push_back(window_geometry()); };
        const auto press = [&] { shell(std::string{"xdotool key "} + keys); };
        play(wide_display, {measure, press, measure, photograph("full.png"), press, measure, press, measure});

        ASSERT_EQ(seen.size(), 4u) << keys;
        EXPECT_THAT(seen[0], FieldsAre(640, 180, 1280, 720)) << keys;
        EXPECT_THAT(seen[1], FieldsAre(0, 0, 2560, 1080)) << keys;
        EXPECT_THAT(seen[2], FieldsAre(640, 180, 1280, 720)) << keys;
        EXPECT_THAT(seen[3], FieldsAre(0, 0, 2560, 1080)) << keys;
    }
    // The game keeps its shape between bars, with its text drawn afresh at the larger scale.
    const Bitmap photograph = load_png(documents() / "full.png");
    setup.options.screen = {1280, 720};
    EXPECT_EQ(count_differences(photograph, drawn_on(wide_display)), 0);
}

// SDL misses a move to where the window was before it first moved, and the top left corner is such a place.
TEST_F(FullScreen, GivesAWindowMovedToTheCornerBackThere) {
    for (const int corner : {0, 1}) {
        std::vector<Geometry> seen;
        const auto press = [] { shell("xdotool key F11"); };
        const std::string move = "xdotool search --name '^test$' windowmove " + std::to_string(corner) + ' ' +
                                 std::to_string(corner);
        play(wide_display, {[&] { shell(move); }, press, press, [&] { seen.push_back(window_geometry()); }});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_THAT(seen[0], FieldsAre(corner, corner, 1280, 720));
    }
}

TEST_F(FullScreen, ATouchHeldAcrossTheChangeStillTaps) {
    // Over the card's left end, which the display's own pointer would leave when the window grows.
    const engine::Vec2 card_end = Viewport{content, {1280, 720}}.to_screen({390, 80});
    const std::string press = "xdotool mousemove " + std::to_string(std::lround(card_end.x) + 640) + " " +
                              std::to_string(std::lround(card_end.y) + 180) + " mousedown 1";
    play(wide_display, {[&] { shell(press); }, [] { shell("xdotool key F11"); },
                        [] { shell("xdotool mouseup 1"); }, [] { shell("xdotool key F11"); }});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace platform
