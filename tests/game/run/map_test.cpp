/*
 * Follows a map from its JSON text to the objects in play. The first tests take the steps alone:
 * parse_map reads the cells, MapShelf keeps maps read ahead, and join_cluster gathers touching
 * coins. The MapTest cases then play whole runs on maps written for them, some broken or replaced
 * on the way. A map is a flat list of cells, row by row from the top, and its length must be a
 * multiple of the 31 rows.
 */
#include <fstream>

#include "game/run/clusters.hpp"
#include "game/run/map_shelf.hpp"
#include "game/run/stage_map.hpp"
#include "harness/rewrite_in_place.hpp"
#include "harness/temp_directory.hpp"
#include "run_test.hpp"
#include "ui/dialog.hpp"

namespace zephra {
namespace {

// Ends with a comma, so another number has to follow for valid JSON: zeros(30) and a 1 make 31
// cells, the smallest whole map.
std::string zeros(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "0, ";
    return text;
}

TEST(StageMap, ReadsOnlyTheFirstLayersCells) {
    // Full of decoys: the key's name inside a string and as a value, a nested list of layers, data
    // among the properties, and a second layer. Only the 28 zeros and the three numbers after them
    // count.
    const std::string json =
        R"({"note": "a \"layers\": [ \\", "kind": "layers", "tilesets": [{"layers": [], "data": [9]}],
        "layers" : [ {"name": "data", "properties": {"data": [8]}, "data":[)" +
        zeros(28) + "\r\n\t7, 55, 99999999999999999999 ]}, {\"data\": [1]}]}";
    const auto cells = parse_map(json).cells;
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 31);
    // The last number is too large for an int. It is not refused, but must come out as something
    // above the real codes before it, not wrap around to a small or negative one.
    EXPECT_THAT(std::vector(cells->end() - 4, cells->end()), ElementsAre(0, 7, 55, Gt(55)));
}

TEST(StageMap, RefusesWhatIsNoGridOfWholeNumbersAndSaysWhy) {
    const std::string head = R"({"layers": [{"data": [)";
    // Stops at the bracket that closes the cells, so each shorter piece of it is cut off before
    // the cells are complete.
    const std::string whole = head + zeros(30) + "1]";
    // The cells in the reasons are counted from 1. A comma before the closing bracket makes the
    // next cell a missing one: 31 zeros and then the bracket fail at cell 32.
    const std::pair<std::string, std::string> cases[] = {
        {" \r\n", "it is empty"},
        {R"([{"layers": []}])", "it has no layers"},
        {R"({"layers": {"data": [0]}})", "its layers are no list"},
        {R"({"layers": [{}, {"data": [)" + zeros(30) + "1]}]}", "its first layer has no data"},
        {R"({"layers": [{"data": "0"}]})", "its first layer's data is no list"},
        {head + "]}]}", "cell 1 is missing or no whole number"},
        {head + zeros(31) + "]}]}", "cell 32 is missing or no whole number"},
        {head + zeros(30) + "-1]}]}", "cell 31 is missing or no whole number"},
        {head + zeros(30) + "1.5]}]}", "cell 31 is missing or no whole number"},
        {head + zeros(31) + "1]}]}", "its 32 cells leave a column of 31 short"},
    };
    for (const auto& [json, reason] : cases) {
        const MapReading reading = parse_map(json);
        EXPECT_FALSE(reading.cells) << json;
        EXPECT_EQ(reading.fault, reason) << json;
    }
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const MapReading reading = parse_map(whole.substr(0, length));
        EXPECT_FALSE(reading.cells) << length;
        EXPECT_EQ(reading.fault, length == 0 ? "it is empty" : "it ends too soon") << length;
    }
}

// Rewritten in place to the same length, and its time of writing put back: it has changed all the same.
TEST(MapShelf, ReadsAgainAMapRewrittenInPlaceWithItsTimePutBack) {
    const harness::TempDirectory resources;
    const engine::Files files{resources.path(), resources.path()};
    const std::string path = "data/maps/level1-1.json";
    // The last cell has one digit in both versions, which keeps the length the same.
    const auto map = [](int last) { return R"({"layers": [{"data": [)" + zeros(30) + join(last, "]}]}"); };
    std::filesystem::create_directories(files.resource("data/maps"));
    std::ofstream{files.resource(path)} << map(1);

    MapShelf shelf;
    shelf.stock(files, {path});
    EXPECT_EQ(shelf.take(files, path).cells.value_or(std::vector<int>{}).back(), 1);
    harness::rewrite_in_place(files.resource(path), map(2));
    // The same shelf still holds the first reading, and must notice by itself that this is no
    // longer what the file says.
    shelf.stock(files, {path});
    EXPECT_EQ(shelf.take(files, path).cells.value_or(std::vector<int>{}).back(), 2);
}

// The drawing stands on the map's bottom row; its digits are cell codes.
std::vector<int> cluster_sizes(const std::vector<std::string>& drawing, int code) {
    const int width = std::ssize(drawing[0]);
    // Empty rows fill the space above the drawing. Its rows must all be as long as the first one.
    std::vector<int> cells((map_rows - drawing.size()) * width);
    for (const std::string& row : drawing) {
        for (const char cell : row) cells.push_back(cell == ' ' ? 0 : cell - '0');
    }
    CoinClusters clusters;
    // Goes from right to left and upwards in each column, leaving out the top row. The order
    // decides the clusters, as a coin can only join neighbours that were visited before it.
    for (int column = width - 1; column >= 0; --column) {
        for (int index = (map_rows - 1) * width + column; index >= width; index -= width) {
            if (cells[index] == code) join_cluster(clusters, cells, index);
        }
    }
    std::vector<int> sizes;
    for (const Cluster& cluster : clusters.group) sizes.push_back(cluster.count);
    return sizes;
}

TEST(Clusters, GatherTouchingCoinsOfOneKind) {
    EXPECT_THAT(cluster_sizes({"1  ", " 1 ", "  1", " 1 "}, 1), ElementsAre(4));
    // The right leg and the beam up to the left corner make 3 + 3 = 6. The left leg starts a
    // cluster of its own, and the corner above it touches both but joins the leg: 3.
    EXPECT_THAT(cluster_sizes({"11111", "1   1", "1   1"}, 1), ElementsAre(6, 3)) << "an arch is not merged";
    EXPECT_THAT(cluster_sizes({"1   ", " 2  ", "  2 ", "   1"}, 1), ElementsAre(1, 1));
    // In the flat list these two cells are neighbours, the end of one row and the start of the
    // next.
    EXPECT_THAT(cluster_sizes({"  1", "1  "}, 1), ElementsAre(1, 1)) << "rows do not wrap";
}

TEST(Clusters, LeaveOutACoinWhoseNeighbourHasGone) {
    const auto cells = TestMap(2).put(0, 1, 1).put(1, 1, 1).cells();
    // The last cell is the bottom right one, as level 1 is the bottom row and level 31 the top
    // one.
    const int first = std::ssize(cells) - 1;
    CoinClusters clusters;
    EXPECT_EQ(join_cluster(clusters, cells, first), 1);
    clusters.point.erase(first);
    // The coin to the left gets 0, for no cluster: it neither joins the group that has lost its
    // coin nor starts a new one.
    EXPECT_EQ(join_cluster(clusters, cells, first - 1), 0);
    EXPECT_THAT(clusters.point, IsEmpty());
    EXPECT_EQ(clusters.group.size(), 1);
}

using MapTest = RunTest;

TEST_F(MapTest, CellsBecomeObjectsAtTheirPlaces) {
    auto map = TestMap::flat().put(20, ObjectType::line, 2).put(20, 36, 20).put(20, 48, 21);
    // Six coins on top of each other, which the last check expects as one cluster of 6.
    for (int level = 8; level <= 13; ++level) map.put(20, ObjectType::coin, level);
    run_on(map.put(20, ObjectType::silver, 31).put(20, 24, 5).put(20, 56, 6));
    ASSERT_TRUE(wait_until([&] { return game().map_column == 21; }));

    const auto at = [](double x, double y) { return FieldsAre(DoubleNear(x, 0.01), DoubleNear(y, 0.01)); };
    EXPECT_THAT(positions(ObjectType::pole), ElementsAre(at(-488, 300), at(-28, 300)));
    EXPECT_THAT(positions(ObjectType::line), ElementsAre(at(-58, 78)));
    EXPECT_THAT(positions(ObjectType::buddha_n_line), ElementsAre(at(-220, 30)));
    EXPECT_THAT(positions(ObjectType::tang1), ElementsAre(at(-60, 200)));
    EXPECT_THAT(positions(ObjectType::buddha_small_line), ElementsAre(at(-174, -253)));
    EXPECT_THAT(positions(ObjectType::silver), IsEmpty()) << "the top row is never read";
    EXPECT_THAT(positions(ObjectType::coin), Contains(at(-30, 190)));
    EXPECT_THAT(game().arr.gold.group, ElementsAre(FieldsAre(6, 0))) << "a stack is one cluster";
}

TEST_F(MapTest, ABadMapIsNamedGetsTheDialogAndTheOldCellsPlayOn) {
    const auto first = TestMap::flat(40);
    const std::string cut = first.json().substr(0, first.json().size() / 2);
    // The entry for a world is at its number less 2. World 2 has its files removed, so only the
    // message of the first entry is used.
    const std::pair<std::string, std::string> faults[] = {
        {"", "No such file"},
        {R"({"layers": [{"data": [10, 10]}]})", "its 2 cells leave a column of 31 short"},
        {"", "it is empty"},
        {cut, "it ends too soon"},
    };
    maps.set_world(1, first);
    // All five stages of a world get the same fault, so it does not matter which of them the run
    // plays.
    for (int stage = 1; stage <= 5; ++stage) {
        maps.remove(Stage::world(2, stage));
        for (int world = 3; world <= 5; ++world)
            maps.write(Stage::world(world, stage), faults[world - 2].first);
    }
    std::vector<std::string> console;
    setup.console = [&console](std::string_view line) { console.emplace_back(line); };
    run();
    for (const int world : {2, 3, 4, 5}) {
        ASSERT_TRUE(wait_until([&] { return game().last_level == world; }));
        wait(400ms);
        EXPECT_TRUE(shows(game()._s("error_unexpected") + " #nil"));
        // The cells of the last good map stay, so the runner still has a floor under it.
        EXPECT_EQ(game().mapCells, first.cells());
        const std::string file = join("/data/maps/level", game().state.current_stage, ".json: ");
        EXPECT_THAT(console, Contains(AllOf(HasSubstr(file), HasSubstr(faults[world - 2].second))));
        // Has to close before the next world, or the check there could see the dialog of this one.
        closeDialog(game());
    }
    ASSERT_TRUE(wait_until([&] { return game().last_level == 6; }));
    EXPECT_TRUE(on_floor());
}

// The run reads its maps ahead, and must notice one that has changed since.
TEST_F(MapTest, AMapReplacedInMidRunIsTheOneThatLoads) {
    maps.set_world(1, TestMap::flat(40));
    run();
    const auto second = TestMap::flat(60).put(20, ObjectType::coin, 12);
    // Written only after the run has started, when the earlier map may have been read ahead. Its
    // length and its coin tell the two apart.
    maps.set_world(2, second);
    ASSERT_TRUE(wait_until([&] { return game().last_level == 2; }));
    EXPECT_EQ(game().mapCells, second.cells());
}

TEST_F(MapTest, TheLobbyOpensWithoutItsMap) {
    maps.remove(Stage::lobby());
    to_lobby();
    wait(1s);
    EXPECT_TRUE(is_dialog_open(game()));
    EXPECT_TRUE(state().ready);
}

TEST_F(MapTest, TheLobbysMapRepeatsWithoutPilingUpClusters) {
    // Only eight columns, so that the lobby starts it over many times in ten seconds.
    maps.set(Stage::lobby(), TestMap::flat(8).put(2, ObjectType::coin, 12));
    to_lobby();
    wait(10s);
    EXPECT_EQ(game().gameVars.logTable.stages.at("ready").count, 1);
    // A single pass holds one coin, so four in play at once prove that the map was repeated.
    EXPECT_GE(positions(ObjectType::coin).size(), 4);
    EXPECT_THAT(game().arr.gold.group, IsEmpty());
    EXPECT_TRUE(on_floor());
}

}  // namespace
}  // namespace zephra
