// From glyphs to cell codes: objects one for one, and stretches of ground as the pieces that cover them.
#pragma once

#include <array>

#include "map_baker/source.hpp"

namespace maps {

struct Cell {
    int code = 0;
    char glyph = ' ';
    const Place* place = nullptr;  // in the source, which must outlive the grid
};

// Columns in the order in which the runner meets them, each indexed by level.
using Column = std::array<Cell, top_level + 1>;
using Grid = std::vector<Column>;

// Ground that runs on from one segment into the next is one stretch. On a map that `repeats`, it has no
// ends at the map's edges. Throws the first fault.
Grid lay_out(const std::vector<const Segment*>& segments, bool repeats);

}  // namespace maps
