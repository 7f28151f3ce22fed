// The two programs, from the outside.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "confined.hpp"
#include "engine/files.hpp"
#include "harness/temp_directory.hpp"
#include "harness/virtual_display.hpp"
#include "on_display.hpp"
#include "platform/device/alert_font.hpp"
#include "platform/owned.hpp"
#include "platform/video/png.hpp"
#include "support/broken_resources.hpp"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using programs::alert_of;
using programs::BusyCores;
using programs::has_ended;
using programs::start_game;
using programs::Variables;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// Preloaded, the spy writes down in `notes` what the program asks the system's alert to show.
Variables spying_on_alerts(const std::filesystem::path& notes) {
    const char* sanitizing = std::getenv("ASAN_OPTIONS");
    // The sanitizers' runtime would otherwise insist on being loaded first.
    return {{"LD_PRELOAD", ZEPHRA_SPY},
            {"ZEPHRA_ALERT_SPY", notes.string()},
            {"ASAN_OPTIONS", std::string(sanitizing ? sanitizing : "") + ":verify_asan_link_order=0"}};
}

/// The title, the message and the buttons of one alert.
using Alert = std::vector<std::string>;

/// The geometry of a window, as `xwininfo` gives it.
struct Placement {
    int x = 0, width = 0;
};

Placement placement_of(const std::string& window) {
    int code = 0;
    std::istringstream info{platform::output_of("xwininfo -id " + window, code)};
    Placement placement;
    for (std::string line; std::getline(info, line);) {
        std::sscanf(line.c_str(), " Absolute upper-left X: %d", &placement.x);
        std::sscanf(line.c_str(), " Width: %d", &placement.width);
    }
    return placement;
}

struct Programs : testing::Test {
    harness::TempDirectory scratch;
    engine::Files files{scratch.path(), scratch.path()};
    Variables environment;

    /// The exit code.
    int run(const std::string& program, const std::string& flags, const std::string& input = {}) {
        return run_in("", program, "--documents saves " + flags, input);
    }

    /// With `words` for `env` ahead of the fixture's `environment`.
    int run_in(const std::string& words, const std::string& program, const std::string& arguments,
               const std::string& input = {}) {
        files.write_document("in", input);
        std::string command = "cd " + scratch.path().string() +
                              " && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " + words + " ";
        for (const auto& [name, value] : environment) command += name + "='" + value + "' ";
        command += "'" ZEPHRA_PROGRAMS "/" + program + "' " + arguments + " <in >out 2>err";
        // Whatever the program does, it writes nothing outside the scratch folder.
        return programs::run_within(scratch.path(), command);
    }

    void spy_on_alerts() { environment = spying_on_alerts(scratch.path() / "alerts"); }

    /// What the spy has seen since it was last asked.
    std::vector<Alert> alerts() {
        const std::filesystem::path notes = scratch.path() / "alerts";
        std::vector<Alert> seen(1);
        std::ifstream written{notes, std::ios::binary};
        // An empty field ends an alert.
        for (std::string field; std::getline(written, field, '\0');) {
            if (field.empty()) {
                seen.emplace_back();
            } else {
                seen.back().push_back(field);
            }
        }
        std::filesystem::remove(notes);
        seen.pop_back();
        return seen;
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

// Unless told where, drive plays on saves of its own, which go when it ends, so that a script never spends
// the player's gems. A --documents that names nothing, as an unset shell variable would, is refused rather
// than taken for the player's own saves.
TEST_F(Programs, DriveKeepsOffThePlayersSaves) {
    std::filesystem::create_directory(scratch.path() / "tmp");
    const std::string home = "HOME=" + (scratch.path() / "home").string();
    const std::string unset = "-u XDG_DATA_HOME TMPDIR=" + (scratch.path() / "tmp").string() + " " + home;
    const std::string data_home = " XDG_DATA_HOME=" + (scratch.path() / "data").string();
    const std::tuple<const char*, std::string, const char*, int> cases[] = {
        {"drive", unset, "", 0},
        {"drive", unset + data_home, "", 0},
        {"drive", unset, "--documents ''", 2},
        {"zephra-ninja", unset, "--documents ''", 2},
    };
    for (const auto& [program, variables, flags, code] : cases) {
        EXPECT_EQ(run_in(variables, program, flags, "wait 100\nstate\n"), code) << variables << ' ' << flags;
        if (code == 0) {
            EXPECT_THAT(files.read_resource("out"), HasSubstr("\"wallet_gold\":1000")) << variables;
        } else {
            EXPECT_THAT(files.read_resource("err"), HasSubstr("--documents"));
        }
        // No saves anywhere, and nothing left of the throwaway ones.
        std::string made;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path())) {
            if (entry.path().filename() == "data.db" || entry.path().parent_path().filename() == "tmp")
                made += std::filesystem::relative(entry.path(), scratch.path()).string() + ' ';
        }
        EXPECT_EQ(made, "") << variables << ' ' << flags;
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

/// The status, once the program has ended by itself or, after 30 s, been ended.
int end(pid_t program) {
    for (int look = 0; look < 300 && !has_ended(program); ++look) std::this_thread::sleep_for(100ms);
    kill(program, SIGTERM);
    int status = 0;
    if (!harness::ends_within(program, 30s, status)) {
        harness::kill_child(program);
        ADD_FAILURE() << "the game did not end when asked, and has been killed";
    }
    return status;
}

/// Starts the game on the display, with `documents` for its saves, and waits until it shows the alert of its
/// failure. Hands that to `look` and dismisses it, and returns the game's status once it has ended.
int fail_to_start(const std::filesystem::path& directory, const std::vector<std::string>& flags,
                  const Variables& environment, const std::function<void(const std::string&)>& look) {
    const pid_t game = start_game(directory, flags, environment);
    const std::string alert = alert_of(game);
    EXPECT_FALSE(alert.empty()) << "no alert";
    if (!alert.empty()) {
        look(alert);
        EXPECT_FALSE(has_ended(game)) << "the game waits for the alert";
        EXPECT_EQ(platform::run("xdotool key --window '" + alert + "' Return"), 0);
    }
    return end(game);
}

bool failed(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

std::string without_blanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

// Whoever starts the game from the desktop reads no standard error, so a start that fails is shown in the
// system's alert as well, and the game ends when that is dismissed.
TEST_F(Programs, AFailedStartIsShownInTheSystemsAlertAndWritesNothing) {
    const platform::RealDisplay display;
    const std::string damaged(9000, '#');
    std::filesystem::create_directory(scratch.path() / "saves");
    files.write_document("saves/data.db", damaged);
    const int status = fail_to_start(scratch.path(), {"--documents", "saves"}, {}, [&](const std::string&) {
        EXPECT_THAT(files.read_resource("err"),
                    HasSubstr("zephra-ninja: saves/data.db: file is not a database"));
    });

    EXPECT_TRUE(failed(status)) << status;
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

    const platform::RealDisplay display;
    const int status =
        fail_to_start(scratch.path(), {"--documents", "saves", "--resources", broken.path().string()}, {},
                      [&](const std::string&) {
                          EXPECT_THAT(files.read_resource("err"), HasSubstr("zephra-ninja: " + complaint));
                      });

    EXPECT_TRUE(failed(status)) << status;
    EXPECT_EQ(saves(), kept);
}

// Before the game has read a language file, its alert speaks the device's language.
TEST_F(Programs, AFailedStartAnswersInTheDevicesLanguage) {
    spy_on_alerts();
    const std::pair<const char*, const char*> languages[] = {
        {"ko", "확인"}, {"en", "OK"}, {"ja", "OK"}, {"de", "OK"}};
    for (const auto& [language, button] : languages) {
        EXPECT_EQ(run("zephra-ninja", std::string("--language ") + language), 1);
        EXPECT_THAT(alerts(), ElementsAre(ElementsAre("Zephra ninja", HasSubstr("no display"), button)))
            << language;
    }
}

// Here the settings cannot be saved, which the game finds after it has read the player's language.
TEST_F(Programs, AStartThatFailsOnceItHasItsTextsAnswersInThePlayersLanguage) {
    const platform::RealDisplay display;
    spy_on_alerts();
    std::filesystem::create_directories(scratch.path() / "saves/data.txt.new");
    std::ofstream{scratch.path() / "saves/data.txt"} << "language=en_US,";
    const int status = fail_to_start(scratch.path(), {"--documents", "saves", "--language", "ko"},
                                     environment, [](const std::string&) {});
    EXPECT_TRUE(failed(status)) << status;
    EXPECT_THAT(alerts(), ElementsAre(ElementsAre("Zephra ninja", HasSubstr("data.txt"), "OK")));
}

// The system's box on X lays each line out whole, and a path with no spaces is a single word.
TEST_F(Programs, ALongAlertIsWrappedToFitTheScreen) {
    const platform::RealDisplay display{{1280, 720}};
    spy_on_alerts();
    std::filesystem::path saves = scratch.path();
    for (const char* folder : {"saves-of-zephra-ninja-kept-in-a-folder-with-a-very-long-name",
                               "忍者のセーブデータをしまっておくとても長い名前のフォルダー",
                               "and-another-folder-just-as-long-to-make-the-path-wider-than-the-screen"}) {
        saves /= folder;
    }
    std::filesystem::create_directories(saves);
    std::ofstream{saves / "data.db"} << std::string(9000, '#');
    Placement box;
    const int status = fail_to_start(scratch.path(), {"--documents", saves.string()}, environment,
                                     [&](const std::string& alert) { box = placement_of(alert); });
    EXPECT_TRUE(failed(status)) << status;

    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, 1280);
    const std::string reason = (saves / "data.db").string() + ": file is not a database";
    EXPECT_THAT(files.read_resource("err"), HasSubstr("zephra-ninja: " + reason + "\n"));
    const std::vector<Alert> shown = alerts();
    ASSERT_THAT(shown, ElementsAre(SizeIs(3)));
    const std::string& message = shown[0][1];
    EXPECT_THAT(message, HasSubstr("\n"));
    EXPECT_EQ(without_blanks(message), without_blanks(reason)) << message;
}

struct FailedStarts : Programs {
    FailedStarts() {
        std::filesystem::create_directory(scratch.path() / "saves");
        files.write_document("saves/data.db", std::string(9000, '#'));
    }
};

// The system's box on X draws in a process of its own, which a busy machine once saw crash before it showed
// anything. A few starts in a row would show that.
TEST_F(FailedStarts, ShowTheirAlertOnABusyMachine) {
    const harness::VirtualDisplay display;
    const BusyCores busy;
    for (int start = 1; start <= 3; ++start) {
        const int status =
            fail_to_start(scratch.path(), {"--documents", "saves"}, {}, [](const std::string&) {});
        EXPECT_TRUE(failed(status)) << "start " << start << ": " << status;
        EXPECT_THAT(files.read_resource("err"),
                    HasSubstr("zephra-ninja: saves/data.db: file is not a database"))
            << "start " << start;
    }
}

// A signal to end the game is not held up by the alert that it shows.
TEST_F(FailedStarts, EndWhenToldToWhileTheirAlertIsOpen) {
    const harness::VirtualDisplay display;
    const pid_t game = start_game(scratch.path(), {"--documents", "saves"}, {});
    EXPECT_FALSE(alert_of(game).empty()) << "no alert";
    kill(game, SIGTERM);
    for (int look = 0; look < 50 && !has_ended(game); ++look) std::this_thread::sleep_for(100ms);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "not ended by the signal: " << status;
    // Nor does the alert outlive the game.
    bool alert_gone = false;
    for (int look = 0; look < 50 && !alert_gone; ++look) {
        std::this_thread::sleep_for(100ms);
        alert_gone = programs::window_titled("Zephra ninja").empty();
    }
    EXPECT_TRUE(alert_gone) << "the alert stayed on the screen";
}

// A message of short words breaks wherever the next word would pass three quarters of the display, which is
// what the box's margins leave for its lines.
TEST_F(Programs, AnAlertsLinesFillThreeQuartersOfTheDisplay) {
    const harness::VirtualDisplay display{{1280, 720}};
    spy_on_alerts();
    std::string words = "zn";
    for (int word = 1; word < 80; ++word) words += " zn";
    const std::filesystem::path saves = scratch.path() / words / words / words;
    std::filesystem::create_directories(saves);
    std::ofstream{saves / "data.db"} << std::string(9000, '#');
    EXPECT_TRUE(failed(fail_to_start(scratch.path(), {"--documents", saves.string()}, environment,
                                     [](const std::string&) {})));

    const std::vector<Alert> shown = alerts();
    ASSERT_THAT(shown, ElementsAre(SizeIs(3)));
    std::vector<std::string> lines;
    for (std::istringstream message{shown[0][1]}; std::getline(message, lines.emplace_back(), '\n');) {
    }
    lines.pop_back();
    ASSERT_GT(lines.size(), 3u) << shown[0][1];
    const std::unique_ptr<platform::AlertFont> font = platform::AlertFont::open();
    ASSERT_TRUE(font);
    constexpr int longest_line = 1280 * 3 / 4;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        EXPECT_LE(font->width(lines[line]), longest_line) << lines[line];
        if (line + 1 == lines.size()) continue;
        const std::string next_word = lines[line + 1].substr(0, lines[line + 1].find(' '));
        EXPECT_GT(font->width(lines[line] + ' ' + next_word), longest_line) << lines[line];
    }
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

// As in the window, a picture whose pixels are broken is named once, and the screen is drawn without it.
TEST_F(Programs, DriveShootsTheScreenPastAPictureWhosePixelsAreBroken) {
    std::ifstream whole{std::filesystem::path{ZEPHRA_RESOURCES} / "images/splash.png", std::ios::binary};
    std::string rotten{std::istreambuf_iterator<char>{whole}, {}};
    rotten.replace(rotten.size() - 24, 3, "rot");  // in the last pixels, short of the closing chunk
    const support::BrokenResources broken{"images/splash.png", rotten};

    const auto answers =
        drive("--resources " + broken.path().string(), "wait 100\nshot a.png\nshot b.png\nevents\n");
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[1], json::object());
    EXPECT_EQ(answers[2], json::object());
    EXPECT_EQ(platform::measure_png(files.document("b.png")), (engine::Vec2{1280, 720}));
    const json& events = answers[3]["events"];
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0]["kind"], "alert");
    EXPECT_THAT(events[0]["detail"].get<std::string>(), HasSubstr("splash.png"));
}

}  // namespace
