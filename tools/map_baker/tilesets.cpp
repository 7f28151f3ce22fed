/*
 * Gives each cell code a name and a size: the first eleven from a table, the others from the first
 * object that the code spawns.
 */
#include "map_baker/tilesets.hpp"

#include <cmath>

#include "map_baker/footprint.hpp"

namespace maps {

Tileset tileset_of(int code) {
    const Tileset named[] = {
        {"coin", 20, 20},           {"silver", 20, 20},
        {"roll", 40, 40},           {"clock", 60, 60},
        {"small_clock", 40, 40},    {"dung", 40, 40},
        {"cloud", 80, 40},          {"big_coin", 60, 60},
        {"platform_left", 40, 40},  {"platform_center", 80, 40},
        {"platform_right", 40, 40},
    };
    // Codes count from 1; 0, the empty cell, must not be asked for.
    if (code <= std::ssize(named)) return named[code - 1];

    const auto objects = zephra::objects_of_cell(code);
    if (objects.empty()) return {"unused_" + std::to_string(code), 20, 20};
    const auto in_cells = [](double units) {
        // To the nearest whole cell: with cells of 20, a size of 75 becomes 80.
        return static_cast<int>(std::round(units / zephra::cell_size) * zephra::cell_size);
    };
    const engine::Vec2 size = picture_size(spec_of(objects.front().type));
    return {std::string{text_of(objects.front().type)}, in_cells(size.x), in_cells(size.y)};
}

}  // namespace maps
