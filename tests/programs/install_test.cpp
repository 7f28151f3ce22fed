// The installed tree: moved elsewhere as a whole, started from another directory, it still finds what it
// needs.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/files.hpp"
#include "harness/temp_directory.hpp"
#include "platform/real_display.hpp"
#include "platform/video/png.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// The share of pixels that are not black.
double lit_share(const platform::Bitmap& picture) {
    const auto lit =
        std::ranges::count_if(picture.pixels, [](engine::Color c) { return c.r + c.g + c.b > 30; });
    return static_cast<double>(lit) / static_cast<double>(picture.pixels.size());
}

struct Installed : testing::Test {
    static void SetUpTestSuite() {
        const fs::path laid = root.path() / "laid";
        ASSERT_EQ(platform::run("'" ZEPHRA_CMAKE "' --install '" ZEPHRA_BUILD "' --prefix '" + laid.string() +
                                "' >/dev/null"),
                  0);
        fs::rename(laid, prefix);
    }

    static inline const harness::TempDirectory root;
    static inline const fs::path prefix = root.path() / "moved";
    const engine::Files files{root.path(), root.path()};
};

TEST_F(Installed, OffersTheGameToTheDesktopWithItsIcon) {
    const fs::path entry = prefix / "share/applications/zephra-ninja.desktop";
    EXPECT_EQ(platform::run("desktop-file-validate '" + entry.string() + "'"), 0);
    const std::string text = files.read_resource(fs::relative(entry, root.path()).string());
    EXPECT_THAT(text, HasSubstr("\nExec=zephra-ninja\n"));
    EXPECT_THAT(text, HasSubstr("\nIcon=zephra-ninja\n"));

    const platform::Bitmap icon =
        platform::load_png(prefix / "share/icons/hicolor/256x256/apps/zephra-ninja.png");
    EXPECT_EQ(icon.width, 256);
    EXPECT_EQ(icon.height, 256);
}

TEST_F(Installed, CarriesNoneOfTheBuildsOwnFiles) {
    const fs::path resources = prefix / "share/zephra-ninja/resources";
    EXPECT_TRUE(fs::exists(resources / "lang/en_US.txt"));
    EXPECT_TRUE(fs::exists(resources / "fonts/jua.ttf"));
    for (const auto& entry : fs::recursive_directory_iterator(prefix)) {
        const std::string name = entry.path().filename().string();
        EXPECT_THAT(name, Not(testing::StartsWith("."))) << entry.path();
        EXPECT_NE(name, "CMakeLists.txt") << entry.path();
    }
}

TEST_F(Installed, StartsFromAnywhereAndShowsItsPictures) {
    const platform::RealDisplay display;
    const std::string program = (prefix / "bin/zephra-ninja").string();
    const std::string saves = (root.path() / "saves").string();
    const pid_t game = fork();
    if (game == 0) {
        // Leaks are for the tests that run the game in their own process: the leak checker may fault while
        // it stops the threads of a game that is ended from outside.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (chdir("/") == 0 && freopen((root.path() / "err").c_str(), "w", stderr)) {
            execl(program.c_str(), program.c_str(), "--documents", saves.c_str(), nullptr);
        }
        _exit(127);
    }

    // The splash comes first; a tree that lost its pictures would show only black.
    const fs::path screen = root.path() / "screen.png";
    double lit = 0;
    for (int look = 0; look < 300 && lit < 0.5; ++look) {
        std::this_thread::sleep_for(100ms);
        if (platform::run("import -window root '" + screen.string() + "' 2>/dev/null") == 0)
            lit = lit_share(platform::load_png(screen));
    }
    // SDL takes SIGTERM for a close of the window.
    kill(game, SIGTERM);
    const int code = platform::await_child(game, "the installed game", 30s);

    EXPECT_GT(lit, 0.5);
    EXPECT_EQ(code, 0) << files.read_resource("err");
    EXPECT_TRUE(fs::exists(saves + "/data.db"));
}

}  // namespace
