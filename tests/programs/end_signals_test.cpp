// A signal to end the game ends it as closing its window does, whatever alert it shows, with its saves as
// they were, and nothing of it stays on the screen.
#include <gmock/gmock.h>
#include <signal.h>
#include <string.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "harness/temp_directory.hpp"
#include "launched.hpp"
#include "on_display.hpp"
#include "support/broken_resources.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// The game is given about a second to end when asked; this is long past that, short of a hung test.
constexpr std::chrono::milliseconds grace = 10s;
/// A kill waits for the disk, which other work on the machine may keep busy.
constexpr std::chrono::milliseconds kill_grace = 30s;

/// The splash with a few bytes of its pixels rotten: the game finds that only once it draws it, and shows the
/// error alert from its first frames.
std::string rotten_splash() {
    std::ifstream whole{fs::path{ZEPHRA_RESOURCES} / "images/splash.png", std::ios::binary};
    std::string rotten{std::istreambuf_iterator<char>{whole}, {}};
    rotten.replace(rotten.size() - 24, 3, "rot");  // in the last pixels, short of the closing chunk
    return rotten;
}

/// Whether it comes true within `limit`.
bool within(std::chrono::milliseconds limit, const std::function<bool()>& holds) {
    for (const auto until = std::chrono::steady_clock::now() + limit; !holds();) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

struct EndSignals : testing::Test {
    /// Saves that a game before this one left, unlike a new game's in their gold and their language.
    EndSignals() {
        fs::create_directory(scratch.path() / "saves");
        EXPECT_EQ(drive("--language ko"), 1000);
        platform::shell("sqlite3 '" + (scratch.path() / "saves/data.db").string() +
                        "' 'UPDATE user SET gold = 4321'");
    }

    /// The gold in the saves, as drive finds it; -1 when they do not open.
    int drive(const std::string& flags = "") {
        int code = 0;
        const std::string answers = platform::output_of(
            "cd '" + scratch.path().string() +
                "' && printf 'wait 100\\nstate\\n' | '" ZEPHRA_PROGRAMS "/drive' --documents saves " + flags +
                " 2>/dev/null",
            code);
        if (code != 0 || answers.empty()) return -1;
        const std::string state = answers.substr(answers.rfind('\n', answers.size() - 2) + 1);
        return nlohmann::json::parse(state)["wallet_gold"].get<int>();
    }

    /// The game, once it shows the alert of a broken picture, or with none once its window is up; 0 when
    /// neither comes.
    pid_t start(bool with_alert) {
        std::vector<std::string> flags{"--documents", "saves"};
        if (with_alert) flags.insert(flags.end(), {"--resources", broken.path().string()});
        const pid_t game = programs::start_game(scratch.path(), flags, {});
        const bool shown = with_alert
                               ? !programs::alert_of(game).empty()
                               : programs::eventually([] { return programs::game_window().width > 0; });
        EXPECT_TRUE(shown) << (with_alert ? "no alert" : "no window");
        if (shown) return game;
        harness::kill_child(game);
        return 0;
    }

    /// Sends the signal and gives the game its grace to end. Its status, or -1 when it had to be killed.
    int end_by(pid_t game, int signal) {
        const std::chrono::milliseconds limit = signal == SIGKILL ? kill_grace : grace;
        kill(game, signal);
        int status = 0;
        if (harness::ends_within(game, limit, status)) return status;
        harness::kill_child(game);
        ADD_FAILURE() << "the game was still running " << limit.count() << " ms after "
                      << sigabbrev_np(signal) << ", and has been killed";
        return -1;
    }

    /// Whether the X server still shows a window of the alert, or of the game, a moment after it ended.
    static bool leaves_a_window() {
        return !within(grace, [] {
            return programs::window_titled("Zephra ninja").empty() && programs::game_window().width == 0;
        });
    }

    void expect_saves_as_they_were() {
        EXPECT_EQ(drive(), 4321) << "the saves do not open, or lost the gold";
        EXPECT_THAT(programs::read_file(scratch.path() / "saves/data.txt"), HasSubstr("language=ko_KR,"));
    }

    harness::TempDirectory scratch;
    const support::BrokenResources broken{"images/splash.png", rotten_splash()};
};

// Each closes the saves as the window's close button does, also from behind an alert that waits for a click.
TEST_F(EndSignals, EndTheGameAsClosingItsWindowDoes) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        for (const bool with_alert : {true, false}) {
            // A display of its own, so that what one case leaves behind cannot pass for the next one's.
            const platform::RealDisplay display;
            const std::string named = std::string{sigabbrev_np(signal)} + (with_alert ? " with" : " without");
            const pid_t game = start(with_alert);
            if (game == 0) continue;
            const int status = end_by(game, signal);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << named << " the alert: " << status;
            EXPECT_FALSE(leaves_a_window()) << named << " the alert";
            expect_saves_as_they_were();
        }
    }
}

// A minimised game sleeps until something wakes it, and a signal may come to any of its threads.
TEST_F(EndSignals, EndAMinimisedGame) {
    const platform::RealDisplay display;
    if (const pid_t game = start(false)) {
        int code = 0;
        const std::string window = platform::output_of("xdotool search --name '^Zephra Ninja$'", code);
        // What a window manager does to the window that it minimises.
        platform::shell("xprop -id " + window.substr(0, window.find('\n')) +
                        " -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN");
        EXPECT_TRUE(programs::eventually([&] {
            return programs::read_file(scratch.path() / "out").find("backgrounded") != std::string::npos;
        })) << "not suspended";
        const int status = end_by(game, SIGTERM);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        expect_saves_as_they_were();
    }
}

// The system's box draws in a process of its own, which must not outlive a game that is killed.
TEST_F(EndSignals, AKilledGameTakesItsAlertWithIt) {
    const platform::RealDisplay display;
    if (const pid_t game = start(true)) {
        end_by(game, SIGKILL);
        EXPECT_FALSE(leaves_a_window());
        expect_saves_as_they_were();
    }
}

TEST_F(EndSignals, EndTheGameBehindItsAlertOnABusyMachine) {
    const programs::BusyCores busy;
    for (const int signal : {SIGTERM, SIGKILL}) {
        const platform::RealDisplay display;
        const pid_t game = start(true);
        if (game == 0) continue;
        const int status = end_by(game, signal);
        if (signal == SIGTERM) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        EXPECT_FALSE(leaves_a_window()) << sigabbrev_np(signal);
    }
    expect_saves_as_they_were();
}

}  // namespace
