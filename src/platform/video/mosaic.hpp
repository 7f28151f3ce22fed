#pragma once

#include <memory>
#include <vector>

#include "platform/video/bitmap.hpp"

namespace platform {

/// A small piece of a picture, packed so that it opens in a fraction of a millisecond.
struct Tile {
    // Both in fractions of the whole artwork.
    engine::Rect shows;   ///< the part that is this tile's to draw
    engine::Rect covers;  ///< where its pixels lie: one further all round, so that filtering leaves no seam
    int width = 0, height = 0;
    bool opaque = false;
    std::vector<char> packed;

    Bitmap unpack() const;
    /// Into `pixels`, which keeps its memory from one tile to the next.
    void unpack_into(std::vector<engine::Color>& pixels) const;
};

/// A bitmap as it waits to be drawn.
///
/// All the pictures unpacked would be twice the memory that the game may take, and one backdrop or sprite
/// sheet takes frames to open. Cut into tiles, only what is in sight is ever opened, a little at a time, and
/// what is empty is not drawn at all.
struct Mosaic {
    std::vector<std::shared_ptr<const Tile>> tiles;
    bool opaque = false;
};

/// `area` is where the bitmap lies, in fractions of the artwork.
Mosaic cut_into_tiles(const Bitmap& bitmap, const engine::Rect& area = {0, 0, 1, 1});

}  // namespace platform
