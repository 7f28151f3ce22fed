// A language chosen in the options, in the real program in a real window on an X server of its own; the same
// game in-process tells where to click and what each step should look like.
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>

#include "launched.hpp"
#include "platform/video/viewport.hpp"
#include "support/game_test.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Rect;
using engine::Vec2;
using nlohmann::json;
using platform::Bitmap;
using platform::RealDisplay;
using platform::shell;
using programs::Geometry;
using programs::is_lit;
using programs::Launched;
using programs::read_file;
using testing::HasSubstr;

constexpr engine::ScreenSize window_size{1280, 720};
constexpr double pixels_a_unit = window_size.height / 320.0;
constexpr std::string_view seen_training = "tutorial=true,";
const std::string program_file = ZEPHRA_PROGRAMS "/zephra-ninja";
const std::string resources = ZEPHRA_PROGRAMS "/resources";

int count(const std::string& text, std::string_view part) {
    int found = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++found;
    return found;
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
    if (one.width != other.width || one.height != other.height) return false;
    const auto [differ, compared] = differences(one, other, parts);
    return differ * 100 <= compared;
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

    /// What the program's first start should show on the way to Japanese.
    struct Route {
        Bitmap english;
        std::vector<Rect> faces;
        std::vector<Step> steps;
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

    Bitmap photograph() { return programs::photograph(scratch.path() / "photo.png"); }

    /// Whether the game's window comes to look so while the program runs.
    bool comes_to_show(Launched& program, const Bitmap& expected, const std::vector<Rect>& parts) {
        return programs::eventually([&] {
                   return !program.running() ||
                          looks_alike(programs::cut(photograph(), programs::game_window()), expected, parts);
               }) &&
               program.running();
    }

    /// Whether the program comes to have started twice, with its window so and its display so.
    bool starts_again_showing(Launched& program, const Geometry& window,
                              const std::function<bool(const Bitmap&)>& sight) {
        return programs::eventually([&] {
                   return !program.running() || (count(read_file(console), "login : ") == 2 &&
                                                 programs::game_window() == window && sight(photograph()));
               }) &&
               program.running();
    }

    /// At that point of the first start's game, wherever its window is and whatever its size.
    void click(Vec2 at) {
        const Geometry window = programs::game_window();
        const platform::Viewport viewport{{{game().W, 320}}, {1.0 * window.width, 1.0 * window.height}};
        const Vec2 pixel = viewport.to_screen(at);
        shell("xdotool mousemove " + std::to_string(window.x + std::lround(pixel.x)) + ' ' +
              std::to_string(window.y + std::lround(pixel.y)) + " click 1");
    }

    /// Clicks through the options to Japanese in the program's first window, which `leave` then changes as
    /// a player would, until it is `left`, before the last click.
    void choose_japanese(Launched& program, const Route& route, const std::string& leave,
                         const Geometry& left) {
        const std::vector<Step>& steps = route.steps;
        ASSERT_TRUE(comes_to_show(program, route.english, route.faces)) << read_file(console);
        for (const Step& step : std::span{steps}.first(steps.size() - 1)) {
            click(step.click);
            ASSERT_TRUE(comes_to_show(program, step.then, step.parts)) << read_file(console);
        }
        shell("xdotool " + leave);
        ASSERT_TRUE(programs::eventually([&] { return programs::game_window() == left; }));
        click(steps.back().click);
    }

    /// The saves of a player who has seen the training.
    fs::path fresh_saves() {
        const fs::path saves = scratch.path() / "saves";
        fs::create_directories(saves);
        std::ofstream{saves / "data.txt"} << seen_training;
        return saves;
    }

    Route route_to_japanese() {
        to_lobby();
        Route route{.english = capture(), .faces = localised_faces()};
        route.steps = steps_to_japanese();
        return route;
    }

    harness::TempDirectory scratch;
    const fs::path console = scratch.path() / "console";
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

    const RealDisplay display;
    const fs::path saves = fresh_saves();
    // The device's language leads only a first start; after that the saved one does.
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
    EXPECT_EQ(program.name(), "zephra-ninja");
    EXPECT_THAT(read_file(saves / "data.txt"), HasSubstr("language=ja_JP,"));

    EXPECT_EQ(program.stop(), 0);
    EXPECT_EQ(count(read_file(console), "login : "), 2);
}

TEST_F(LanguageChange, BringsAWindowBackWhereItWasLeftInTheShapeItWasLeftIn) {
    const Route route = route_to_japanese();
    const RealDisplay display{{1920, 1080}};
    // Started from the PATH, and moved while it runs.
    const fs::path folder = scratch.path() / "bin", moved = scratch.path() / "moved";
    fs::create_directory(folder);
    fs::copy_file(program_file, folder / "zephra-ninja");
    setenv("PATH", (folder.string() + ':' + std::getenv("PATH")).c_str(), 1);
    const std::vector<std::string> arguments{"zephra-ninja", "--documents", fresh_saves().string(),
                                             "--resources", resources};
    Launched program{arguments, console};
    fs::rename(folder, moved);

    ASSERT_NO_FATAL_FAILURE(choose_japanese(
        program, route, "search --name '^Zephra Ninja$' windowsize 1200 600 windowmove 100 150",
        {100, 150, 1200, 600}));
    // The game fills the window's new shape, 2:1, from end to end.
    EXPECT_TRUE(starts_again_showing(program, {100, 150, 1200, 600}, [](const Bitmap& seen) {
        return is_lit(seen, 101, 450) && is_lit(seen, 1298, 450) && !is_lit(seen, 98, 450);
    })) << read_file(console);
    EXPECT_EQ(program.arguments(), arguments);
    EXPECT_EQ(program.name(), "zephra-ninja");
    EXPECT_EQ(program.file(), moved / "zephra-ninja");
}

// SDL misses a move to where the window was before it first moved, and the top left corner is such a place.
TEST_F(LanguageChange, BringsAWindowMovedToTheCornerBackThere) {
    const Route route = route_to_japanese();
    const RealDisplay display{{1920, 1080}};
    Launched program{{program_file, "--documents", fresh_saves().string()}, console};

    ASSERT_NO_FATAL_FAILURE(
        choose_japanese(program, route, "search --name '^Zephra Ninja$' windowmove 0 0", {0, 0, 1280, 720}));
    EXPECT_TRUE(starts_again_showing(program, {0, 0, 1280, 720}, [](const Bitmap& seen) {
        return is_lit(seen, 1, 360) && is_lit(seen, 1278, 360) && !is_lit(seen, 1282, 360);
    })) << read_file(console);
}

// A program file that an upgrade replaced, or that was removed, is no longer the game that runs, which starts
// again as itself, under its own name.
TEST_F(LanguageChange, KeepsItsNameWhenItsFileIsReplacedOrRemoved) {
    const Route route = route_to_japanese();
    const RealDisplay display{{1920, 1080}};
    const fs::path copy = scratch.path() / "zephra-ninja", upgrade = scratch.path() / "upgrade";
    std::ofstream{upgrade} << "#!/bin/sh\nexit 3\n";
    fs::permissions(upgrade, fs::perms::owner_all);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"replaced", [&] { fs::rename(upgrade, copy); }}, {"removed", [&] { fs::remove(copy); }}};
    for (const auto& [change, make] : changes) {
        fs::copy_file(program_file, copy, fs::copy_options::overwrite_existing);
        const std::vector<std::string> arguments{copy.string(), "--documents", fresh_saves().string(),
                                                 "--resources", resources};
        Launched program{arguments, console};
        make();

        ASSERT_NO_FATAL_FAILURE(choose_japanese(
            program, route, "search --name '^Zephra Ninja$' windowmove 40 30", {40, 30, 1280, 720}));
        EXPECT_TRUE(starts_again_showing(program, {40, 30, 1280, 720}, [](const Bitmap&) { return true; }))
            << change << '\n'
            << read_file(console);
        EXPECT_EQ(program.name(), "zephra-ninja") << change;
        EXPECT_EQ(program.arguments(), arguments) << change;
        EXPECT_EQ(program.stop(), 0) << change;
    }
}

TEST_F(LanguageChange, BringsAFullScreenGameBackFullScreenAndF11GivesItsWindowBack) {
    const Route route = route_to_japanese();
    const RealDisplay display{{2560, 1080}};
    // Started through a path from where it was started.
    const std::vector<std::string> arguments{"./zephra-ninja", "--documents", fresh_saves().string()};
    Launched program{arguments, console, ZEPHRA_PROGRAMS};

    ASSERT_NO_FATAL_FAILURE(choose_japanese(program, route, "key F11", {0, 0, 2560, 1080}));
    // In the display's shape.
    EXPECT_TRUE(starts_again_showing(program, {0, 0, 2560, 1080}, [](const Bitmap& seen) {
        return is_lit(seen, 0, 540) && is_lit(seen, 2559, 540) && is_lit(seen, 1280, 0) &&
               is_lit(seen, 1280, 1079);
    })) << read_file(console);
    EXPECT_EQ(program.name(), "zephra-ninja");

    // The window that it was before, in the middle, with the same picture 540 high between bars.
    shell("xdotool key F11");
    EXPECT_TRUE(starts_again_showing(program, {640, 180, 1280, 720}, [](const Bitmap& seen) {
        return !is_lit(seen, 1280, 262) && is_lit(seen, 1280, 278) && is_lit(seen, 1280, 802) &&
               !is_lit(seen, 1280, 818);
    }));
    EXPECT_EQ(program.arguments(), arguments);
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

    ASSERT_EQ(platform::run("cd " + scratch.path().string() +
                            " && '" ZEPHRA_PROGRAMS "/drive' --documents . "
                            "--screen 1280x720 --language en <in >out 2>err"),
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
