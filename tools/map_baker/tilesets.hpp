// What the editor shows for each cell code. The game reads none of it.
#pragma once

#include <string>

namespace maps {

inline constexpr int code_count = 55;

// One picture of one tile, in whole cells.
struct Tileset {
    std::string name;
    int width = 0;
    int height = 0;

    // It lies beside the maps.
    std::string image() const { return name + ".png"; }
};

Tileset tileset_of(int code);

}  // namespace maps
