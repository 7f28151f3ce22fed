// The two programs, from the outside.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/files.hpp"
#include "harness/temp_directory.hpp"
#include "harness/virtual_display.hpp"
#include "platform/owned.hpp"
#include "platform/video/png.hpp"
#include "support/broken_resources.hpp"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;

/// The id of the top-level window of that title, as `xdotool` takes it; empty while there is none. The
/// system's alert names itself in UTF-8, which `xdotool search` does not read.
std::string window_titled(const std::string& title) {
    const platform::Owned<FILE, pclose> tree{popen("xwininfo -root -children 2>/dev/null", "r")};
    const std::string wanted = " \"" + title + "\":";
    for (std::array<char, 512> line{}; std::fgets(line.data(), line.size(), tree.get());) {
        const std::string text = line.data();
        if (const auto end = text.find(wanted); end != text.npos) {
            const auto start = text.find_first_not_of(' ');
            return text.substr(start, end - start);
        }
    }
    return {};
}

struct Programs : testing::Test {
    harness::TempDirectory scratch;
    engine::Files files{scratch.path(), scratch.path()};

    /// The exit code.
    int run(const std::string& program, const std::string& flags, const std::string& input = {}) {
        return run_in("", program, "--documents saves " + flags, input);
    }

    /// With `environment` in the words that `env` takes.
    int run_in(const std::string& environment, const std::string& program, const std::string& arguments,
               const std::string& input = {}) {
        files.write_document("in", input);
        const std::string command =
            "cd " + scratch.path().string() + " && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " +
            environment + " '" ZEPHRA_PROGRAMS "/" + program + "' " + arguments + " <in >out 2>err";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<json> drive(const std::string& flags, const std::string& commands) {
        EXPECT_EQ(run("drive", flags, commands), 0) << files.read_resource("err");
        std::vector<json> answers;
        std::istringstream lines{files.read_resource("out")};
        for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
        return answers;
    }
};

TEST_F(Programs, SayWhatIsWrongAndExitWithItsCode) {
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"zephra-ninja", "--version", 0, ""},
        {"zephra-ninja", "--seed 1", 2, "--seed"},
        {"zephra-ninja", "--resources nowhere", 1, "nowhere"},
        {"zephra-ninja", "--resources ''", 2, "--resources"},
        {"drive", "--ca-file ''", 2, "--ca-file"},
        {"zephra-ninja", "", 1, "no display"},
        {"zephra-ninja", "--fullscreen", 1, "no display"},
        {"drive", "--fullscreen", 2, "--fullscreen"},
        {"drive", "--now soon", 2, "--now"},
        {"drive", "--resources .", 1, "lang/"},
    };
    for (const auto& [program, flags, code, complaint] : cases) {
        EXPECT_EQ(run(program, flags), code) << program << ' ' << flags;
        EXPECT_THAT(files.read_resource("err"), HasSubstr(complaint));
    }
}

// Unless told otherwise the saves go where the user's data does. A --documents that names nothing, as an
// unset shell variable would, is refused rather than taken for the player's own saves.
TEST_F(Programs, KeepTheSavesWhereTheUserDataGoes) {
    const std::string unset = "-u XDG_DATA_HOME HOME=" + (scratch.path() / "home").string();
    const std::string set = "HOME=" + (scratch.path() / "home").string();
    const std::string data_home = " XDG_DATA_HOME=" + (scratch.path() / "data").string();
    const std::tuple<const char*, std::string, const char*, int, const char*> cases[] = {
        {"drive", unset, "", 0, "home/.local/share/zephra-ninja"},
        {"drive", set + data_home, "", 0, "data/zephra-ninja"},
        {"drive", set + " XDG_DATA_HOME=", "", 0, "home/.local/share/zephra-ninja"},
        {"drive", unset, "--documents ''", 2, ""},
        {"zephra-ninja", unset, "--documents ''", 2, ""},
    };
    for (const auto& [program, environment, flags, code, saves] : cases) {
        EXPECT_EQ(run_in(environment, program, flags, "wait 100\n"), code) << environment << ' ' << flags;
        if (!*saves) {
            EXPECT_THAT(files.read_resource("err"), HasSubstr("--documents"));
        }
        // The saves, where they belong, and nothing anywhere else.
        std::string made;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path())) {
            if (entry.path().filename() == "data.db") {
                made += std::filesystem::relative(entry.path().parent_path(), scratch.path()).string();
            }
        }
        EXPECT_EQ(made, saves) << environment << ' ' << flags;
        std::filesystem::remove_all(scratch.path() / "home");
        std::filesystem::remove_all(scratch.path() / "data");
    }
}

// What the help says of the screen and the languages holds.
TEST_F(Programs, HelpNamesTheLanguagesAndTheUsualScreen) {
    for (const char* program : {"zephra-ninja", "drive"}) {
        EXPECT_EQ(run(program, "--help"), 0);
        EXPECT_THAT(files.read_resource("out"), AllOf(HasSubstr("1280x720 by default"),
                                                      HasSubstr("en, ko or ja; any other plays in English")));
    }
    drive("", "shot a.png\n");
    EXPECT_EQ(platform::measure_png(files.document("a.png")), (engine::Vec2{1280, 720}));

    for (const auto& [code, locale] :
         {std::pair{"en", "en_US"}, {"ko", "ko_KR"}, {"ja", "ja_JP"}, {"de", "en_US"}}) {
        EXPECT_EQ(
            run_in("", "drive", std::string{"--documents "} + code + " --language " + code, "wait 100\n"), 0);
        EXPECT_THAT(files.read_resource(std::string{code} + "/data.txt"),
                    HasSubstr(std::string{"language="} + locale + ","));
    }
}

/// Leaves the program to be waited for.
bool has_ended(pid_t program) {
    siginfo_t info{};
    return waitid(P_PID, program, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

/// The status, once the program has ended by itself or, after 30 s, been ended.
int end(pid_t program) {
    for (int look = 0; look < 300 && !has_ended(program); ++look) std::this_thread::sleep_for(100ms);
    kill(program, SIGTERM);
    int status = 0;
    waitpid(program, &status, 0);
    return status;
}

/// Starts the game in the scratch directory, saving into `saves`, with its output in `out` and `err`.
pid_t start_game(const std::filesystem::path& scratch, const std::vector<std::string>& flags = {}) {
    std::vector<const char*> arguments{"zephra-ninja", "--documents", "saves"};
    for (const std::string& flag : flags) arguments.push_back(flag.c_str());
    arguments.push_back(nullptr);
    const pid_t game = fork();
    if (game == 0) {
        if (chdir(scratch.c_str()) == 0 && freopen("out", "w", stdout) && freopen("err", "w", stderr)) {
            execv(ZEPHRA_PROGRAMS "/zephra-ninja", const_cast<char* const*>(arguments.data()));
        }
        _exit(127);
    }
    return game;
}

/// The system's alert, once it has opened; empty when the game ended or 30 s went by first.
std::string await_alert(pid_t game) {
    std::string alert;
    for (int look = 0; look < 300 && alert.empty() && !has_ended(game); ++look) {
        std::this_thread::sleep_for(100ms);
        alert = window_titled("Zephra ninja");
    }
    return alert;
}

/// Presses Return in the alert, and gives the game's status once it has ended.
int dismiss(const std::string& alert, pid_t game) {
    EXPECT_EQ(std::system(("xdotool key --window '" + alert + "' Return").c_str()), 0);
    return end(game);
}

// Whoever starts the game from the desktop reads no standard error, so a start that fails is shown in the
// system's alert as well, and the game ends when that is dismissed.
TEST_F(Programs, AFailedStartIsShownInTheSystemsAlertAndWritesNothing) {
    const harness::VirtualDisplay display;
    const std::string damaged(9000, '#');
    std::filesystem::create_directory(scratch.path() / "saves");
    files.write_document("saves/data.db", damaged);
    const pid_t game = start_game(scratch.path());

    const std::string alert = await_alert(game);
    EXPECT_FALSE(alert.empty()) << "no alert";
    EXPECT_THAT(files.read_resource("err"), HasSubstr("zephra-ninja: saves/data.db: file is not a database"));
    EXPECT_FALSE(has_ended(game)) << "the game waits for the alert";
    const int status = dismiss(alert, game);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(files.read_resource("saves/data.db"), damaged);
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "saves/data.txt"));
}

// A lobby that cannot be built would leave the game on its title for ever, so that ends it as a failed start.
TEST_F(Programs, AGameThatCannotBeBuiltEndsAsAFailedStartAndLeavesTheSaves) {
    drive("", "wait 3000\n");
    const auto saves = [&] {
        return files.read_resource("saves/data.db") + files.read_resource("saves/data.txt");
    };
    const std::string kept = saves();
    const support::BrokenResources broken{"images/coin.png", "not a picture"};
    const std::string complaint =
        "cannot read the picture " + (broken.path() / "images/coin.png").string() + ": it is no PNG";

    EXPECT_EQ(run("drive", "--resources " + broken.path().string(), "wait 3000\nstate\n"), 1);
    EXPECT_EQ(files.read_resource("out"), "");
    EXPECT_THAT(files.read_resource("err"), HasSubstr("drive: " + complaint));

    const harness::VirtualDisplay display;
    const pid_t game = start_game(scratch.path(), {"--resources", broken.path().string()});
    const std::string alert = await_alert(game);
    EXPECT_FALSE(alert.empty()) << "no alert";
    EXPECT_THAT(files.read_resource("err"), HasSubstr("zephra-ninja: " + complaint));
    EXPECT_FALSE(has_ended(game)) << "the game waits for the alert";
    const int status = dismiss(alert, game);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(saves(), kept);
}

TEST_F(Programs, DriveAnswersEveryBadCommandWithAnErrorAndGoesOn) {
    const auto answers = drive("",
                               "fly\n\nwait\nwait -1\nwait 1e99\npress 1\npress 1 2 3\nkey menu\nanswer 1\n"
                               "bridge {}\nshot no/where.png\nstate now\n\xff\nwait 100\n");
    ASSERT_EQ(answers.size(), 14u);
    for (std::size_t i = 0; i + 1 < answers.size(); ++i) EXPECT_TRUE(answers[i].contains("error")) << i;
    EXPECT_EQ(answers.back(), json::object());
}

TEST_F(Programs, DriveShowsTheScreenTheStateAndTheEvents) {
    const auto answers = drive("--platform Android --screen 960x640",
                               "wait 100\nscreen\nstate\nshot a b.png\nkey back\nanswer 1\nevents\nevents\n"
                               "bridge {\nbridge {}\n");
    ASSERT_EQ(answers.size(), 10u);
    EXPECT_EQ(answers[1]["things"].at(0)["image"], "images/splash.png");
    EXPECT_EQ(answers[2]["wallet_gold"], 1000);
    EXPECT_EQ(platform::measure_png(files.document("a b.png")), (engine::Vec2{960, 640}));
    EXPECT_EQ(answers[6]["events"].at(0)["kind"], "alert");
    EXPECT_EQ(answers[6]["events"].at(1)["kind"], "exit");
    EXPECT_EQ(answers[7]["events"], json::array());
    EXPECT_TRUE(answers[8].contains("error"));
    EXPECT_EQ(answers[9], json::object());
}

}  // namespace
