#include <fstream>

#include "tools_test.hpp"

namespace tools {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const std::string programs = ZEPHRA_PROGRAMS;
const std::string map_baker = "'" + programs + "/map_baker'";
const std::string baker = "'" + programs + "/baker'";
const std::string autopilot = "'" + programs + "/autopilot'";

struct Bakers : Tools {};

// They find the sources and the build from where they are, and name what is missing when it is.
TEST_F(Bakers, RunFromAnyFolder) {
    EXPECT_EQ(run(map_baker + " --show level1_1 --picture stage.png"), 0) << err();
    EXPECT_TRUE(fs::exists(scratch.path() / "stage.png"));
    EXPECT_EQ(run(baker + " --contact sheet.png --only pickups"), 0) << err();
    EXPECT_TRUE(fs::exists(scratch.path() / "sheet.png"));

    EXPECT_EQ(run(map_baker + " --sources nowhere"), 1);
    EXPECT_EQ(err(), "error: there is no folder nowhere of the stages' .map files\n");
    EXPECT_EQ(run(baker + " --sources ."), 1);
    EXPECT_EQ(err(), "error: there is no folder ./art of the pictures' SVG sources\n");
}

/// Links to everything in `from` but `except`, which is left to be made.
void link_all_but(const fs::path& from, const fs::path& to, const char* except) {
    fs::create_directories(to / except);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() != except) fs::create_symlink(entry.path(), to / entry.path().filename());
    }
}

// As the guide has it: a stage drawn with more diamonds than their pool holds is refused, so the last bake
// stays, and neither the picture nor the autopilot may pass that off as the stage as drawn.
TEST_F(Bakers, ARefusedStageIsNotPassedOffAsBaked) {
    const fs::path maps = scratch.path() / "maps";
    fs::copy(ZEPHRA_SOURCES "/data/maps", maps);
    link_all_but(ZEPHRA_RESOURCES, scratch.path() / "res", "data");
    link_all_but(ZEPHRA_RESOURCES "/data", scratch.path() / "res/data", "maps");
    const std::string bake = map_baker + " --sources maps --resources res";
    const std::string play = autopilot + " --sources maps --resources res level1_1";
    ASSERT_EQ(run(bake), 0) << err();
    EXPECT_EQ(run(play), 0) << err();
    EXPECT_THAT(out(), HasSubstr("\n1_1 "));

    std::string drawn = read_file(maps / "world1.map");
    const std::string coins = "\n 4 |    oooooooooooo\n";
    ASSERT_THAT(drawn, HasSubstr(coins));
    drawn.replace(drawn.find(coins), coins.size(), "\n 4 |    dddddddddddd\n");
    std::ofstream{maps / "world1.map"} << drawn;

    const auto fault = AllOf(HasSubstr("error: maps/world1.map:"), HasSubstr(" 'diamond' at once"));
    EXPECT_EQ(run(bake), 1);
    EXPECT_THAT(err(), fault);
    EXPECT_EQ(run(map_baker + " --sources maps --resources res --show level1_1 --picture stage.png"), 1);
    EXPECT_THAT(err(), AllOf(fault, HasSubstr("The bake refuses these sources, so stage.png shows "
                                              "level1_1 as drawn, not as the game has it")));
    EXPECT_EQ(run(play), 1);
    EXPECT_EQ(out(), "");
    EXPECT_THAT(err(), HasSubstr("maps/world1.map has changed since the stages in res were baked"));
}

}  // namespace
}  // namespace tools
