// The two programs, from the outside.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/files.hpp"
#include "harness/temp_directory.hpp"
#include "platform/video/png.hpp"

namespace {

using nlohmann::json;
using testing::HasSubstr;

struct Programs : testing::Test {
    harness::TempDirectory scratch;
    engine::Files files{scratch.path(), scratch.path()};

    /// The exit code.
    int run(const std::string& program, const std::string& flags, const std::string& input = {}) {
        files.write_document("in", input);
        const std::string command =
            "cd " + scratch.path().string() + " && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR '" +
            ZEPHRA_PROGRAMS "/" + program + "' --documents saves " + flags + " <in >out 2>err";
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
