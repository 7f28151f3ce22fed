/*
 * Plays a small scene in a real window on an X server of the test's own, with input from xdotool,
 * and compares a photograph of that display with what the rig draws for the same scene. Two more
 * tests cover a machine without a sound card and one without a display.
 */
#include "platform/video/window.hpp"

#include "config.hpp"
#include "platform/desktop.hpp"
#include "platform/device/desktop_device.hpp"
#include "platform/main_loop.hpp"
#include "platform/video/gallery.hpp"
#include "platform/video/png.hpp"
#include "real_display.hpp"
#include "support/rig_test.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// A card that turns when it is tapped.
void build_scene(engine::Engine& engine) {
    const auto stage = engine.display.stage();
    stage.add_image("images/splash.png", {.x = 284, .y = 160});
    const auto card = stage.add_group({.x = 450, .y = 80});
    card.add_rect({.width = 150, .height = 60, .color = {200, 60, 40}, .alpha = 0.8, .radius = 12});
    card.add_text("Ninja 닌자 忍者", {.size = 18});
    // The handler holds its own copy of the group, since the local one is gone by the time of a
    // tap.
    card.on_tap([card] { card.set_rotation(20); });
}

struct RealWindow : support::RigTest {
    /// Plays the scene in a real window, runs `xdotool` on it, and photographs the display after the Escape
    /// key that must end those commands.
    Bitmap play(const std::string& xdotool) {
        // Declared first and so destroyed last: the window and the engine are gone before their
        // server is stopped.
        const RealDisplay display;
        const engine::Files files{documents(), setup.options.resources};
        const Content content = zephra::content_for(setup.options);
        Window window{Window::Place::desktop, "test", {setup.options.screen}, content};
        Gallery gallery{files, Gallery::Decoding::ahead};
        DesktopDevice desktop{setup.options, files};
        SilentSpeaker speaker{files};
        CurlHttp http{{}};
        engine::Engine live{{gallery, speaker, http, desktop, files}, content.size, 1};

        build_scene(live);
        live.display.stage().add_area({0, 150, 5, 20}).on_press([this] { ++left_edge_presses; });
        const auto photograph = [&] {
            // The root window is photographed, so the picture holds what the display really shows.
            // Exit then ends the main loop below.
            shell("import -window root " + files.document("window.png").string());
            desktop.exit();
        };
        // Runs from a timer because the loop must already be turning to receive the input. The
        // half second after a key's release gives the loop time to handle the click and draw its
        // result.
        live.timers.after(100ms, [&] { shell("xdotool " + xdotool + " key Escape"); });
        live.keys.add([&](engine::KeyEvent key) {
            if (key.up) live.timers.after(500ms, photograph);
        });
        // Ends the loop even if no key release ever arrives.
        live.timers.after(1min, [&] { desktop.exit(); });
        run_main_loop(live, window, speaker, desktop);
        return load_png(files.document("window.png"));
    }

    int left_edge_presses = 0;
};

TEST_F(RealWindow, TakesAClickAndKeysAndShowsWhatTheRigDraws) {
    // The click lands on the card, as the match with the tapped scene below shows, so the press at
    // the left edge is left to the space key.
    const Bitmap photograph = play("mousemove 1012 180 click 1 key space");
    EXPECT_EQ(left_edge_presses, 1);

    start();
    build_scene(engine());
    // Before the tap the card is still straight, and the large difference proves that the
    // comparison can see it turn. Pictures of different sizes count as -1 and fail both checks.
    EXPECT_GT(count_differences(photograph, capture()), 10000);
    tap({450, 80});
    EXPECT_EQ(count_differences(photograph, capture()), 0);
}

TEST_F(RealWindow, RunsSilentWithoutASoundCard) {
    const RealDisplay display;
    // Set before the desktop is built, so that OpenAL finds no usable driver when the device is
    // opened; stdout is captured that early for the same reason.
    setenv("ALSOFT_DRIVERS", "no-such-card", 1);
    setup.options.documents = documents();
    testing::internal::CaptureStdout();
    Desktop desktop{
        "test", zephra::game_icon, setup.options, {setup.options.screen}, zephra::content_for(setup.options),
        1};
    engine::Audio& audio = desktop.engine.audio;
    const engine::Source source = audio.play(audio.load("music/play1.mp3"), {.loop = true});
    for (int frame = 0; frame < 10; ++frame) desktop.engine.step();
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("no audio device"));
    // Without a device the channel must still report its looping track, so that game code need not
    // care.
    EXPECT_EQ(audio.playing(source.channel), "music/play1.mp3");
}

TEST_F(RealWindow, SaysSoWhenThereIsNoDisplay) {
    // SDL finds or chooses a display through these variables, and one left set could still lead it
    // to a server.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(name);
    EXPECT_THAT([] { Window(Window::Place::desktop, "test", {}, {}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
}

}  // namespace
}  // namespace platform
