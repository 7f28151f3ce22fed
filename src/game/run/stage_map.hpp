// Stage maps on disk: the JSON form of the Tiled editor, of which only the first layer's cells are read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/scene/stage.hpp"

namespace zephra {

inline constexpr int map_rows = 31;

inline int map_width(const std::vector<int>& cells) {
    return static_cast<int>(cells.size()) / map_rows;
}

struct MapReading {
    std::optional<std::vector<int>> cells;  // absent when the file is missing or no map
    std::string fault;                      // why it could not be read, if it could not
};

// Among the resources.
std::string map_path(const Stage& stage);

// The cell codes, row by row from the top. Absent, with the reason, unless they are whole numbers that fill
// at least one column and leave none short. Stages load in mid-run, so this scans the text and builds no
// tree.
MapReading parse_map(std::string_view json);

}  // namespace zephra
