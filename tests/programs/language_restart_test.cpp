// A language chosen in the options, in the real program in a real window on an X server of its own; the same
// game in-process tells where to click and what each step should look like.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "harness/virtual_display.hpp"
#include "platform/video/png.hpp"
#include "support/game_test.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::Rect;
using engine::Vec2;
using nlohmann::json;
using platform::Bitmap;
using testing::HasSubstr;

constexpr engine::ScreenSize window_size{1280, 720};
constexpr double pixels_a_unit = window_size.height / 320.0;
constexpr std::string_view seen_training = "tutorial=true,";

std::string read_file(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream{file}.rdbuf();
    return text.str();
}

int count(const std::string& text, std::string_view part) {
    int found = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++found;
    return found;
}

/// The program in the background, its console in a file.
class Launched {
public:
    Launched(const std::vector<std::string>& arguments, const fs::path& console) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, console.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int failure = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw std::system_error{failure, std::generic_category(), arguments[0]};
    }
    Launched(const Launched&) = delete;
    ~Launched() { stop(SIGKILL); }

    /// What the process now runs with.
    std::vector<std::string> arguments() const {
        const std::string line = read_file(fs::path{"/proc"} / std::to_string(pid_) / "cmdline");
        std::vector<std::string> split;
        for (std::istringstream parts{line}; std::getline(parts, split.emplace_back(), '\0');) {
        }
        split.pop_back();
        return split;
    }

    bool running() {
        int status = 0;
        if (pid_ == 0 || waitpid(pid_, &status, WNOHANG) == 0) return pid_ != 0;
        ended(status);
        return false;
    }

    /// The exit code, or -1 after a signal.
    int stop(int signal = SIGTERM) {
        if (pid_ != 0) {
            kill(pid_, signal);
            int status = 0;
            waitpid(pid_, &status, 0);
            ended(status);
        }
        return code_;
    }

private:
    void ended(int status) {
        pid_ = 0;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid_ = 0;
    int code_ = -1;
};

bool eventually(const std::function<bool()>& holds) {
    // A start of the real program can take long on a busy machine.
    const auto limit = std::chrono::steady_clock::now() + 60s;
    for (; std::chrono::steady_clock::now() < limit; std::this_thread::sleep_for(200ms)) {
        if (holds()) return true;
    }
    return false;
}

void shell(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

/// The middle of a picture, which its own face covers whatever moves behind it; cut to the screen.
Rect face_of(Rect box, double width) {
    const Rect face{box.x + box.width / 5, box.y + box.height / 5, box.width * 3 / 5, box.height * 3 / 5};
    return Rect::from_edges(face.left(), face.top(), std::min(face.right(), width), face.bottom());
}

/// Pixels that differ visibly within those parts of the screen, and how many were compared.
std::pair<int, int> differences(const Bitmap& one, const Bitmap& other, const std::vector<Rect>& parts) {
    int differ = 0, compared = 0;
    for (const Rect& part : parts) {
        for (int y = static_cast<int>(part.top() * pixels_a_unit); y < part.bottom() * pixels_a_unit; ++y) {
            for (int x = static_cast<int>(part.left() * pixels_a_unit); x < part.right() * pixels_a_unit;
                 ++x) {
                const engine::Color a = one.at(x, y), b = other.at(x, y);
                differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
                ++compared;
            }
        }
    }
    return {differ, compared};
}

bool looks_alike(const Bitmap& one, const Bitmap& other, const std::vector<Rect>& parts) {
    const auto [differ, compared] = differences(one, other, parts);
    return one.width == other.width && one.height == other.height && differ * 100 <= compared;
}

struct LanguageChange : support::GameTest {
    LanguageChange() { setup.options.screen = window_size; }

    /// What the lobby shows that differs by language.
    std::vector<Rect> localised_faces() {
        std::vector<Rect> faces;
        for (const char* picture : {"btn/ready_start.png", "btn_option.png", "menu/shop.png",
                                    "menu/ninjamon.png", "menu/mission.png", "menu/profile.png"}) {
            faces.push_back(face_of(locate(picture).box, game().W));
        }
        return faces;
    }

    /// Where to click, and what the screen should show of the button after it once the click has taken.
    struct Step {
        Vec2 click;
        Bitmap then;
        std::vector<Rect> parts;
    };

    /// Clicks through the options to the Japanese button in-process, and notes each step.
    std::vector<Step> steps_to_japanese() {
        std::vector<Step> steps;
        for (const char* button : {"btn_option.png", "btn/language.png", "language_ja.png"}) {
            if (!steps.empty()) steps.back().parts = {face_of(locate(button).box, game().W)};
            steps.push_back({.click = locate(button).box.center()});
            choose(button);
            steps.back().then = capture();
        }
        return steps;
    }

    Bitmap photograph() {
        const fs::path file = scratch.path() / "photo.png";
        shell("import -window root " + file.string());
        return platform::load_png(file);
    }

    /// Whether the window comes to look so while the program runs.
    bool comes_to_show(Launched& program, const Bitmap& expected, const std::vector<Rect>& parts) {
        return eventually([&] { return !program.running() || looks_alike(photograph(), expected, parts); }) &&
               program.running();
    }

    void click(Vec2 at) {
        shell("xdotool mousemove " + std::to_string(std::lround(at.x * pixels_a_unit)) + ' ' +
              std::to_string(std::lround(at.y * pixels_a_unit)) + " click 1");
    }

    harness::TempDirectory scratch;
};

TEST_F(LanguageChange, StartsTheProgramAgainWithItsArgumentsInTheSavedLanguage) {
    to_lobby();
    const std::vector<Rect> faces = localised_faces();
    const Bitmap english = capture();
    std::vector<Step> steps = steps_to_japanese();
    set_setting("language", "ja_JP");
    to_lobby();
    steps.back().then = capture();
    steps.back().parts = faces;
    ASSERT_FALSE(looks_alike(english, steps.back().then, faces));

    const harness::VirtualDisplay display;
    const fs::path saves = scratch.path() / "saves", console = scratch.path() / "console";
    fs::create_directory(saves);
    std::ofstream{saves / "data.txt"} << seen_training;
    // The device's language leads only a first start; after that the saved one does.
    const std::string program_file = ZEPHRA_PROGRAMS "/zephra-ninja";
    const std::vector<std::string> arguments{
        program_file, "--documents", saves.string(), "--screen", "1280x720", "--language", "en"};
    Launched program{arguments, console};
    ASSERT_TRUE(comes_to_show(program, english, faces)) << read_file(console);

    for (const Step& step : steps) {
        click(step.click);
        ASSERT_TRUE(comes_to_show(program, step.then, step.parts)) << read_file(console);
    }
    const std::string started_twice = read_file(console);
    EXPECT_EQ(count(started_twice, "login : "), 2) << started_twice;
    EXPECT_EQ(count(started_twice, "language : en"), 1) << started_twice;
    EXPECT_EQ(program.arguments(), arguments);
    EXPECT_THAT(read_file(saves / "data.txt"), HasSubstr("language=ja_JP,"));

    EXPECT_EQ(program.stop(), 0);
    EXPECT_EQ(count(read_file(console), "login : "), 2);
}

TEST_F(LanguageChange, LeavesDriveEndedWithTheExitEvent) {
    to_lobby();
    const std::vector<Step> steps = steps_to_japanese();
    std::ofstream{scratch.path() / "data.txt"} << seen_training;
    std::ostringstream commands;
    commands << "wait 6000\n";
    for (const Step& step : steps) {
        commands << "press " << step.click.x << ' ' << step.click.y << "\nrelease " << step.click.x << ' '
                 << step.click.y << "\nwait 1000\n";
    }
    commands << "events\nwait 3000\nstate\nscreen\n";
    std::ofstream{scratch.path() / "in"} << commands.str();

    ASSERT_EQ(std::system(("cd " + scratch.path().string() +
                           " && '" ZEPHRA_PROGRAMS "/drive' --documents . "
                           "--screen 1280x720 --language en <in >out 2>err")
                              .c_str()),
              0);
    std::vector<json> answers;
    std::istringstream lines{read_file(scratch.path() / "out")};
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    ASSERT_GE(answers.size(), 3u);

    const json& events = answers.end()[-4]["events"];
    EXPECT_EQ(std::ranges::count(events, "exit", [](const json& event) { return event["kind"]; }), 1)
        << events;
    EXPECT_EQ(answers.end()[-2]["selected_menu"], "option");
    const std::string screen_after = answers.back().dump();
    EXPECT_THAT(screen_after, HasSubstr("language_ja.png"));
    EXPECT_THAT(screen_after, testing::Not(HasSubstr("ja_JP")));
    EXPECT_THAT(read_file(scratch.path() / "data.txt"), HasSubstr("language=ja_JP,"));
}

}  // namespace
