/*
 * Checks the steps that lead up to a running game: flags become options, folders are opened or
 * refused, the screen and model decide the size and scaling of the content, and the desktop device
 * gets its id and bridge. The functions are called directly, without a window. Folders that must
 * exist are temporary ones, so that ids and saves do not carry over between tests.
 */
#include <gmock/gmock.h>

#include <span>

#include "config.hpp"
#include "harness/temp_directory.hpp"
#include "platform/command_line.hpp"
#include "platform/device/desktop_device.hpp"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Puts the program's name and a documents folder ahead of the flags under test, so that these runs
// do not depend on the user's own data folder. Gives back the exit code of run_program.
int run(std::vector<const char*> flags, const std::function<void(const engine::Options&)>& program) {
    flags.insert(flags.begin(), {"zephra-ninja", "--documents", "saves"});
    return run_program(flags, "", program);
}

TEST(CommandLine, ReadsItsFlags) {
    engine::Options options;
    // The options are copied out of the callback, so the checks below can read them after
    // run_program has returned.
    run({"--screen", "960x640", "--platform", "iPhone OS", "--language", "ko", "--analytics-host",
         "stats.example:8080"},
        [&](const auto& given) { options = given; });
    EXPECT_EQ(options.documents, "saves");
    EXPECT_THAT(options.screen, testing::FieldsAre(960, 640));
    EXPECT_EQ(options.platform, "iPhone OS");
    EXPECT_EQ(options.language, "ko");
    EXPECT_EQ(options.analytics_host, "stats.example:8080");
}

TEST(CommandLine, RefusesBadInputByNameWithCodeTwo) {
    // The screen sizes fail in different ways: 1280 lacks a height, 0x720 has no width, and
    // 640x480x2 goes on after the height. The language holds a path step, the host a slash, and
    // the analytics host the port 0.
    const std::pair<const char*, const char*> cases[] = {
        {"--wings", "2"},          {"--screen", "1280"},        {"--screen", "0x720"},
        {"--screen", "640x480x2"}, {"--platform", "Amiga"},     {"--language", "../ko"},
        {"--host", "a.example/b"}, {"--analytics-host", "a:0"}, {"--ca-file", "no such file"}};
    for (const auto& [flag, value] : cases) {
        // Capturing starts afresh for each case, so that the flag is looked for in the complaint
        // of that case alone.
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({flag, value}, [](const auto&) {}), 2) << flag << ' ' << value;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(flag)) << value;
    }
}

// Unless told otherwise the game's saves go where the user's data does; an empty XDG_DATA_HOME is taken for
// an unset one. A program that plays on saves of its own is left to choose them.
TEST(CommandLine, KeepsTheSavesWhereTheUserDataGoes) {
    const harness::TempDirectory root;
    // Both values are copied into strings before the first setenv, which may invalidate the
    // pointers that getenv gave. The optional keeps an unset XDG_DATA_HOME apart from an empty
    // one, so that the end of the test can restore either.
    const std::string kept_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* kept_data_home = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> kept_data =
        kept_data_home ? std::optional{kept_data_home} : std::nullopt;
    setenv("HOME", (root.path() / "home").c_str(), 1);
    // A null pointer stands for the variable being unset, and "" for it being set but empty.
    const std::pair<const char*, const char*> cases[] = {{nullptr, "home/.local/share/zephra-ninja"},
                                                         {"data", "data/zephra-ninja"},
                                                         {"", "home/.local/share/zephra-ninja"}};
    for (const auto& [data_home, saves] : cases) {
        if (data_home) {
            // The empty value is passed as it is, since joining it to the root would give the
            // root's own path and not an empty string.
            setenv("XDG_DATA_HOME", *data_home ? (root.path() / data_home).c_str() : "", 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        std::filesystem::path documents;
        EXPECT_EQ(run_program(std::vector{"zephra-ninja"}, "",
                              [&](const auto& given) { documents = given.documents; }),
                  0);
        std::error_code error;
        // This compares the folders on disk and not their spelling. It is false when a path does
        // not exist, so the run must also have created the folder; the error code keeps a missing
        // one from throwing.
        EXPECT_TRUE(std::filesystem::equivalent(documents, root.path() / saves, error)) << documents;
    }
    // The starting value tells a program that was given an empty path from one that was never
    // called.
    std::filesystem::path documents = "unchanged";
    run_program(
        std::vector{"drive"}, "", [&](const auto& given) { documents = given.documents; }, {}, {}, {},
        UnnamedSaves::none);
    EXPECT_EQ(documents, "");
    setenv("HOME", kept_home.c_str(), 1);
    kept_data ? setenv("XDG_DATA_HOME", kept_data->c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

TEST(Directories, AreMadeOrNamedInTheComplaint) {
    const harness::TempDirectory root;
    // Neither a nor b exists yet, and writing a document into the result proves that both levels
    // were made.
    const auto files = open_directories({.documents = root.path() / "a/b", .resources = root.path()});
    files.write_document("file", "");
    EXPECT_THAT([&] { open_directories({.documents = root.path(), .resources = "nowhere"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("nowhere")));
    // The document written above is a plain file, so it cannot serve as a folder.
    EXPECT_THAT([&] { open_directories({.documents = files.document("file"), .resources = root.path()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("a/b/file")));
}

TEST(Content, FollowsTheDeviceClass) {
    using enum Scaling;
    const auto content = [](const char* model, int width, int height) {
        return zephra::content_for({.screen = {width, height}, .model = model});
    };
    // At a height of 320 this screen would be 427 units wide, below 480, so the content stays 480
    // x 320 and bars take up the rest. The iPhone below gets 1136 / 2 = 568 and fills its screen.
    EXPECT_THAT(content("iPad4,1", 2048, 1536), testing::FieldsAre(engine::Vec2{480, 320}, letterbox));
    EXPECT_THAT(content("iPhone", 1136, 640), testing::FieldsAre(engine::Vec2{568, 320}, fill));
    EXPECT_THAT(content("iPod touch", 960, 640), testing::FieldsAre(engine::Vec2{480, 320}, letterbox));
    EXPECT_THAT(content("Desktop", 1280, 720),
                testing::FieldsAre(engine::Vec2{320.0 * 1280 / 720, 320}, letterbox));
}

/// The desktop's content for each screen is that wide, and letterboxed.
void expect_desktop_widths(std::span<const std::pair<engine::ScreenSize, double>> widths) {
    for (const auto& [screen, width] : widths) {
        EXPECT_THAT(zephra::content_for({.screen = screen, .model = "Desktop"}),
                    testing::FieldsAre(engine::Vec2{width, 320}, Scaling::letterbox))
            << screen.width << 'x' << screen.height;
    }
}

TEST(Content, IsNeverNarrowerThanTheNarrowestLayout) {
    // The width is 320 times the screen's aspect ratio, but at least 480. For 1280x1024 that gives
    // 400, raised to 480; 960x640 gives exactly 480; 1680x1050 gives 512 and is kept.
    const std::pair<engine::ScreenSize, double> widths[] = {
        {{1280, 1024}, 480}, {{1024, 768}, 480},  {{960, 720}, 480},
        {{768, 1024}, 480},  {{720, 1280}, 480},  {{500, 2000}, 480},
        {{960, 640}, 480},   {{1680, 1050}, 512}, {{2560, 1080}, 320.0 * 2560 / 1080}};
    expect_desktop_widths(widths);
}

// Where the scenery ends, the game does too.
TEST(Content, IsNeverWiderThanTheScenery) {
    // The upper bound is 1318. 3840x1080 stays below it at about 1138, 3954x960 meets it exactly,
    // and 8192x100 would be 26214 and is cut.
    const std::pair<engine::ScreenSize, double> widths[] = {
        {{3840, 1080}, 320.0 * 3840 / 1080}, {{3954, 960}, 1318}, {{8192, 100}, 1318}};
    expect_desktop_widths(widths);
}

TEST(Device, KeepsItsIdBesideTheSavesAndReplacesADamagedOne) {
    const harness::TempDirectory root;
    const engine::Files files{root.path(), root.path()};
    // Builds a new device on every call, so an id that stays the same must have come from the
    // files.
    const auto id = [&] { return DesktopDevice{{}, files}.info().id; };

    const std::string first = id();
    EXPECT_EQ(id(), first);
    // Overwrites the stored id with text of the wrong length and characters. The next device must
    // make a new id of 32 characters instead of passing the damaged text on.
    files.write_document("device_id", "a=b,");
    EXPECT_THAT(id(), testing::AllOf(testing::SizeIs(32), testing::Ne(first)));
}

TEST(Device, OnlyAPhoneHasABridgeAndNobodyIsLoggedInOnIt) {
    const harness::TempDirectory root;
    const engine::Files files{root.path(), root.path()};
    EXPECT_EQ(DesktopDevice({.platform = "Linux"}, files).bridge(), nullptr);

    DesktopDevice phone{{.platform = "Android"}, files};
    std::vector<std::string> events;
    phone.bridge()->listen([&](const std::string& json) { events.push_back(json); });
    // The answer to a call waits until deliver, so the list is still empty right after it. Exactly
    // one event must then arrive, and it must carry no login entry.
    phone.bridge()->call("init");
    EXPECT_THAT(events, testing::IsEmpty());
    phone.deliver();
    EXPECT_THAT(events, ElementsAre(AllOf(HasSubstr("init"), Not(HasSubstr("\"login\"")))));
}

}  // namespace
}  // namespace platform
