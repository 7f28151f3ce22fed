// What each cell code of a stage map places.
#pragma once

#include <span>

#include "game/scene/object_type.hpp"

namespace zephra {

inline constexpr double cell_size = 20;

struct CellObject {
    int code = 0;
    ObjectType type{};
    double dx = 0;
    double dy = 0;
    double rise = cell_size;  // for each row; wires hang at a height of their own

    // The bottom row is level 1.
    constexpr double y(int level) const { return 320 + dy - rise * level; }
};

// In the order in which they are started. Empty for a code that names nothing.
std::span<const CellObject> objects_of_cell(int code);

}  // namespace zephra
