// Small stages written inside a test, in place of the game's own.
//
//     maps.set_world(1, TestMap::flat().put(40, ObjectType::shuriken, 4).pit(80, 16));
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/scene/object_type.hpp"
#include "game/scene/stage.hpp"
#include "harness/rig.hpp"

namespace support {

// Columns count from 0 in the order in which the runner meets them, and levels from 1 at the bottom. At
// normal speed 20 columns pass in a second, and each reaches the runner about a second after it was spawned.
// A runner on the floor meets dung and fire at level 3, and coins, items and blades at level 4 or 5.
class TestMap {
public:
    explicit TestMap(int columns);
    // With a floor piece in every fourth column.
    static TestMap flat(int columns = 1000);

    TestMap& put(int column, int code, int level);
    // A wire is named by its line.
    TestMap& put(int column, zephra::ObjectType type, int level);
    // Takes the floor away. A run's start floor covers the first 15 columns whatever the map says.
    TestMap& pit(int first_column, int columns);

    const std::vector<int>& cells() const { return cells_; }
    std::string json() const;

private:
    int columns_;
    std::vector<int> cells_;
};

// Points the setup at a copy of its resources in which every stage is a flat floor of 1000 columns, and the
// skies are empty. A stage may be replaced at any time before it is loaded.
class TestMaps {
public:
    explicit TestMaps(harness::Setup& setup);

    void set(const zephra::Stage& stage, const TestMap& map) { write(stage, map.json()); }
    // All of that world's stages, since a run draws one of them.
    void set_world(int world, const TestMap& map);
    void set_all_worlds(const TestMap& map);
    void set_skies(const TestMap& map);

    void write(const zephra::Stage& stage, std::string_view text);
    void remove(const zephra::Stage& stage);

private:
    harness::TempDirectory resources_;
};

}  // namespace support
