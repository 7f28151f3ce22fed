/*
 * Holds an image as a single vector of pixels, row after row without padding.
 */
#pragma once

#include <vector>

#include "engine/core/geometry.hpp"

namespace platform {

/// Pixels in rows from the top, with straight alpha.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<engine::Color> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, engine::Color fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    // Unchecked, so both coordinates must lie inside: in a bitmap 10 wide, (3, 2) is pixel 23, and
    // (10, 0) would be (0, 1).
    engine::Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const engine::Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int pitch() const { return width * static_cast<int>(sizeof(engine::Color)); }
};

}  // namespace platform
