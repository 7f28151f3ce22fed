// The game started full screen, on a display of another shape than its window.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>

#include <thread>

#include "engine/files.hpp"
#include "harness/temp_directory.hpp"
#include "platform/real_display.hpp"
#include "platform/video/png.hpp"

namespace {

using namespace std::chrono_literals;

struct StartedFullScreen : testing::Test {
    harness::TempDirectory scratch;
    const platform::RealDisplay display{{2560, 1080}};

    void SetUp() override {
        const std::string program = ZEPHRA_PROGRAMS "/zephra-ninja";
        const std::string saves = (scratch.path() / "saves").string();
        game = fork();
        if (game == 0) {
            // As for the installed game: the leak checker may fault while it stops the threads of a game that
            // is ended from outside.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            if (freopen((scratch.path() / "err").c_str(), "w", stderr) && freopen("/dev/null", "w", stdout))
                execl(program.c_str(), program.c_str(), "--documents", saves.c_str(), "--fullscreen",
                      nullptr);
            _exit(127);
        }
    }

    /// Whether the game, which quits as a closed window does, ended well.
    bool quit() const {
        kill(game, SIGTERM);
        return platform::await_child(game, "the game", 30s) == 0;
    }

    /// Photographs the display until `sight` holds of it, for at most half a minute.
    bool shows(const std::function<bool(const platform::Bitmap&)>& sight) const {
        const std::string file = (scratch.path() / "display.png").string();
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (platform::run("import -window root " + file + " 2>/dev/null") == 0 &&
                sight(platform::load_png(file)))
                return true;
            std::this_thread::sleep_for(250ms);
        }
        return false;
    }

    pid_t game = 0;
};

/// Not a bar: the game's darkest, under the backdrop of a dialog, is still well above black.
bool is_lit(const platform::Bitmap& picture, int x, int y) {
    const engine::Color pixel = picture.at(x, y);
    return pixel.r + pixel.g + pixel.b > 24;
}

TEST_F(StartedFullScreen, TakesTheDisplaysShapeAndLetterboxesItInAWindow) {
    // The lobby's sky and ground reach both ends of the display, and its top bar the top.
    EXPECT_TRUE(shows([](const platform::Bitmap& seen) {
        return is_lit(seen, 0, 540) && is_lit(seen, 2559, 540) && is_lit(seen, 1280, 0) &&
               is_lit(seen, 1280, 1079);
    }));
    EXPECT_EQ(platform::run("xdotool key F11"), 0);
    // A 1280 x 720 window in the middle, with the same picture 540 high between bars.
    EXPECT_TRUE(shows([](const platform::Bitmap& seen) {
        return !is_lit(seen, 300, 540) && is_lit(seen, 640, 540) && is_lit(seen, 1919, 540) &&
               !is_lit(seen, 1280, 180 + 40) && is_lit(seen, 1280, 180 + 120) &&
               !is_lit(seen, 1280, 900 - 40);
    }));
    EXPECT_TRUE(quit()) << engine::Files(scratch.path(), scratch.path()).read_resource("err");
}

}  // namespace
