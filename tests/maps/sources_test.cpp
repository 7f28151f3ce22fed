// A source that breaks a rule stops the build, naming the file and line where it does.
#include <gmock/gmock.h>

#include <string>

#include "map_baker/stages.hpp"

namespace maps {
namespace {

// A segment of plain grass, as long as a whole stage of the second world.
const std::string whole_stage = "segment road 1000\n 1 |" + std::string(1000, '=') + "\n";

// A small source that breaks a rule, and the message it must fail with. The text is a std::string
// because some cases are put together from longer pieces.
struct Case {
    const char* rule;
    std::string text;
    const char* fault;  // after the file's name
};

const Case cases[] = {
    {"only segments and stages", "# a comment\nroad 30\n", ":2: expected 'segment' or 'stage'"},
    {"a segment has a length", "segment road\n", ":1: expected 'segment NAME COLUMNS'"},
    {"segment names are unique", "segment road 4\nsegment road 4\n", ":2: there is already a segment 'road'"},
    {"a row names its level", "segment road 4\n |====\n", ":2: expected 'LEVEL |glyphs'"},
    {"levels go down", "segment road 4\n 1 |====\n 3 | oo\n", ":3: levels must go down, from 30 to 1"},
    {"rows fit their segment", "segment road 4\n 1 |=====\n", ":2: 5 columns in a segment of 4"},
    {"a stage is one of the game's", "segment road 4\nstage level9_1\n road\n",
     ":2: the game has no stage 'level9_1'"},
    {"a stage's segments are drawn", "segment road 4\nstage level2_1\n road\n lane\n",
     ":4: no segment 'lane' in this file"},
    {"a glyph means something", "segment road 4\n 1 |?\nstage level2_1\n road\n",
     ":2: a stretch of 1 '?' means nothing"},
    {"ground is long enough for its pieces", "segment road 4\n 1 | ===\nstage level2_1\n road\n",
     ":2: a stretch of 3 '=' is too short for its pieces"},
    {"a subway car has its length", "segment road 9\n 1 |[####]\nstage level2_1\n road\n",
     ":2: a stretch of 6 '[' is no subway car, which has 7 or 15"},
    {"a stage is as long as the game has it", "segment road 400\nstage level2_1\n road road\n",
     ":2: level2_1 has 800 columns, not 1000"},
    {"no segment comes thrice", "segment road 300\nstage level2_1\n road road\n road\n",
     ":4: 'road' comes more than twice"},
    {"no pool runs dry",
     "segment road 1000\n 5 |OOOOO\n 1 |" + std::string(1000, '=') + "\nstage level2_1\n road\n",
     ":2: more than 4 'big_coin' at once, at column 4 of the stage"},
    {"the first world shows all", whole_stage + "stage level1_1\n road\n",
     ":3: level1_1 has no wire, which the first world shows in every stage"},
    {"no two stages alike", whole_stage + "stage level2_1\n road\nstage level2_2\n road\n",
     ":5: level2_2 is just like level2_1"},
    {"a world has segments of its own", whole_stage + "stage level2_1\n road\n",
     ":3: a world needs 12 segments of its own"},
};

// Compares the whole message, so a change of wording in the map baker has to be made here as well.
TEST(Sources, ABrokenRuleFailsWithItsFileAndLine) {
    for (const Case& test : cases) {
        std::string fault;
        try {
            // Both calls are inside the try, as some faults show while the text is read and others
            // only when stages are built from it. The name given here is the one that must head
            // the message.
            build_stages(parse_source("world2.map", test.text));
        } catch (const std::runtime_error& error) {
            fault = error.what();
        }
        // A source that is wrongly accepted leaves the fault empty and fails here too.
        EXPECT_EQ(fault, std::string{"world2.map"} + test.fault) << test.rule;
    }
}

TEST(Sources, GroundIsLaidAsThePiecesThatCoverIt) {
    // The row fills 10 of the 1000 columns, and a row may end before its segment does.
    const Source source = parse_source("world2.map", "segment road 1000\n 1 |" + std::string(10, '=') + "\n");
    // Lays out the segment by itself, without a stage around it. It is passed as a pointer into
    // the source, which therefore stays in a variable of its own.
    const Grid grid = lay_out({&source.segments.front()}, false);
    std::vector<std::pair<std::size_t, int>> pieces;
    for (std::size_t column = 0; column < grid.size(); ++column) {
        // A piece is entered only at the column where it begins, and the other columns it covers
        // hold 0. The starts at 0, 3 and 7 divide the ten columns into pieces of 3, 4 and 3.
        if (grid[column][1].code != 0) pieces.emplace_back(column, grid[column][1].code);
    }
    // The right end, one middle piece and the left end: the runner meets the map's right side first.
    EXPECT_THAT(pieces,
                testing::ElementsAre(testing::Pair(0, 11), testing::Pair(3, 10), testing::Pair(7, 9)));
}

}  // namespace
}  // namespace maps
