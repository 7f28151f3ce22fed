/*
 * Builds stage maps cell by cell and writes them into a resource directory where all but the maps
 * links to the real files. TestMap holds the cell codes and turns them into JSON; TestMaps
 * redirects the setup, fills in default stages and replaces them on request. A TestMaps must
 * outlast the game that reads from it, since its directory goes with it.
 */
#include "support/test_maps.hpp"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "app/balance.hpp"
#include "game/run/cell_codes.hpp"
#include "game/run/stage_map.hpp"

namespace support {

using namespace zephra;
namespace fs = std::filesystem;

namespace {

// Takes the lowest code whose cell contains the type. That cell may contain other objects as well,
// and put() then places them all.
int code_of(ObjectType type) {
    constexpr int last_code = 55;
    for (int code = 1; code <= last_code; ++code) {
        for (const CellObject& object : objects_of_cell(code)) {
            if (object.type == type) return code;
        }
    }
    throw std::invalid_argument(join("No cell code places a ", text_of(type)));
}

void link_all_but(std::string_view left_out, const fs::path& from, const fs::path& to) {
    // A real directory, not a link, so that files written into it stay out of the baked resources.
    fs::create_directories(to / left_out);
    for (const fs::path& entry : fs::directory_iterator(fs::absolute(from))) {
        if (entry.filename() != left_out) fs::create_symlink(entry, to / entry.filename());
    }
}

}  // namespace

TestMap::TestMap(int columns) : columns_(columns), cells_(static_cast<std::size_t>(columns) * map_rows) {}

TestMap TestMap::flat(int columns) {
    TestMap map(columns);
    for (int column = 0; column < columns; column += 4) map.put(column, ObjectType::platform_center, 1);
    return map;
}

TestMap& TestMap::put(int column, int code, int level) {
    if (column < 0 || column >= columns_) throw std::out_of_range(join("The map has no column ", column));
    // Rows are stored from the top down and each runs backwards: with 1000 columns, column 0 at
    // level 1 is the very last cell. A level outside the map makes at() throw, but a wrong column
    // would land in a neighbouring row, hence the check above.
    cells_.at((map_rows - level) * columns_ + columns_ - 1 - column) = code;
    return *this;
}

TestMap& TestMap::put(int column, ObjectType type, int level) {
    return put(column, code_of(type), level);
}

TestMap& TestMap::pit(int first_column, int columns) {
    // Clears only pieces that begin in these columns. On a flat map pit(80, 16) removes those at
    // 80, 84, 88 and 92, while pit(81, 2) removes none.
    for (int column = first_column; column < first_column + columns; ++column) put(column, 0, 1);
    return *this;
}

std::string TestMap::json() const {
    std::string text = R"({"layers": [{"data": [)";
    for (const int code : cells_) {
        if (code >= 10) text += std::to_string(code / 10);
        text += static_cast<char>('0' + code % 10);
        text += ',';
    }
    text.back() = ']';
    return text + "}]}";
}

TestMaps::TestMaps(harness::Setup& setup) {
    const fs::path baked = std::exchange(setup.options.resources, resources_.path());
    link_all_but("data", baked, resources_.path());
    link_all_but("maps", baked / "data", resources_.path() / "data");

    const TestMap flat = TestMap::flat();
    set_all_worlds(flat);
    set_skies(TestMap(1000));
    const std::string text = flat.json();
    write(Stage::lobby(), text);
    write(Stage::ending(), text);
    for (const char* lesson : {"tutorial_ready", "tutorial1_jump", "tutorial2_w_jump", "tutorial3_Jumpball",
                               "tutorial4_wire", "tutorial5_wirejump", "tutorial6_ninjav"}) {
        write(Stage::tutorial(lesson), text);
    }
}

void TestMaps::set_world(int world, const TestMap& map) {
    const std::string text = map.json();
    // Worlds count from 1 and the table from 0, so world 1 reads entry 0; a world without an entry
    // throws.
    for (int stage = 1; stage <= balance.stageSetForLevels.at(world - 1); ++stage) {
        write(Stage::world(world, stage), text);
    }
}

void TestMaps::set_all_worlds(const TestMap& map) {
    for (int world = 1; world <= std::ssize(balance.stageSetForLevels); ++world) set_world(world, map);
}

void TestMaps::set_skies(const TestMap& map) {
    const std::string text = map.json();
    for (int number = 1; number <= 4; ++number) write(Stage::sky(number), text);
}

// As a new file, as the build would, so that the game sees that the map has changed.
void TestMaps::write(const Stage& stage, std::string_view text) {
    const fs::path path = resources_.path() / map_path(stage), draft = path.string() + ".new";
    // Flushed and checked before the rename, so a failed write leaves the earlier map in place.
    if (!(std::ofstream(draft) << text).flush()) throw std::runtime_error("Cannot write " + map_path(stage));
    fs::rename(draft, path);
}

void TestMaps::remove(const Stage& stage) {
    fs::remove(resources_.path() / map_path(stage));
}

}  // namespace support
