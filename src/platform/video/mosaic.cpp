/*
 * Cuts a bitmap into compressed tiles and unpacks them again. `cut_into_tiles` walks a grid of
 * cells, shrinks each to what is visible, adds a border for filtering and packs the pixels. Cells
 * with nothing to see leave no tile. Places are given as fractions of the bitmap laid over `area`,
 * so they do not depend on its size in pixels.
 */
#include "platform/video/mosaic.hpp"

#include <SDL_rect.h>
#include <zstd.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace platform {
namespace {

using engine::Color;

constexpr int tile_side = 254;  // 256 with its border
constexpr int fastest_packing = 1;

SDL_Rect overlap(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both;
    return SDL_IntersectRect(&one, &other, &both) ? both : SDL_Rect{};
}

SDL_Rect with_border(const SDL_Rect& box) {
    return {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
}

bool is_opaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](Color pixel) { return pixel.a == 255; });
}

/// The box round all that is visible within `region`.
SDL_Rect ink_in(const Bitmap& bitmap, const SDL_Rect& region) {
    SDL_Rect ink{};
    for (int y = region.y; y < region.y + region.h; ++y) {
        int left = region.x, right = region.x + region.w;
        while (left < right && bitmap.at(left, y).a == 0) ++left;
        while (left < right && bitmap.at(right - 1, y).a == 0) --right;
        const SDL_Rect row{left, y, right - left, 1};
        // A row without ink has no width, and the union passes over empty boxes, so it does not
        // stretch the result.
        SDL_UnionRect(&ink, &row, &ink);
    }
    return ink;
}

// Looks at the pixel and its eight neighbours, held within the bitmap at its edges. With nothing
// visible among them it gives transparent black.
Color strongest_beside(const Bitmap& bitmap, int x, int y) {
    Color strongest{0, 0, 0, 0};
    for (const int row : {y, std::max(y - 1, 0), std::min(y + 1, bitmap.height - 1)}) {
        for (const int column : {x, std::max(x - 1, 0), std::min(x + 1, bitmap.width - 1)}) {
            if (bitmap.at(column, row).a > strongest.a) strongest = bitmap.at(column, row);
        }
    }
    return strongest;
}

/// Filtering mixes in the colour of invisible pixels too. Giving them a visible neighbour's keeps the
/// outlines free of dark fringes.
Bitmap copy_without_fringes(const Bitmap& bitmap, const SDL_Rect& region) {
    Bitmap copy{region.w, region.h};
    for (int y = 0; y < copy.height; ++y) {
        for (int x = 0; x < copy.width; ++x) {
            // Neighbours are looked up in the whole bitmap, not just in `region`, so a pixel that
            // two tiles share gets the same colour in both. Its own alpha stays, which leaves the
            // shape as it was.
            const Color own = bitmap.at(region.x + x, region.y + y);
            const Color hue = own.a != 0 ? own : strongest_beside(bitmap, region.x + x, region.y + y);
            copy.at(x, y) = {hue.r, hue.g, hue.b, own.a};
        }
    }
    return copy;
}

// Zstd reports failure through the size it returns, so each result passes through here before it
// is used as one.
std::size_t checked(std::size_t result) {
    if (ZSTD_isError(result)) throw std::runtime_error{ZSTD_getErrorName(result)};
    return result;
}

std::vector<char> pack(const Bitmap& bitmap) {
    const std::size_t size = std::span{bitmap.pixels}.size_bytes(), room = ZSTD_compressBound(size);
    const auto scratch = std::make_unique_for_overwrite<char[]>(room);
    const auto used =
        checked(ZSTD_compress(scratch.get(), room, bitmap.pixels.data(), size, fastest_packing));
    // Copies only the bytes used, so the worst-case room is not kept with the tile.
    return {scratch.get(), scratch.get() + used};
}

}  // namespace

Bitmap Tile::unpack() const {
    Bitmap bitmap{width, height};
    unpack_into(bitmap.pixels);
    return bitmap;
}

// Reuses the room that `pixels` already has, so a caller unpacking many tiles can pass the same
// vector.
void Tile::unpack_into(std::vector<engine::Color>& pixels) const {
    pixels.resize(static_cast<std::size_t>(width) * height);
    checked(ZSTD_decompress(pixels.data(), std::span{pixels}.size_bytes(), packed.data(), packed.size()));
}

Mosaic cut_into_tiles(const Bitmap& bitmap, const engine::Rect& area) {
    const SDL_Rect whole{0, 0, bitmap.width, bitmap.height};
    const auto in_fractions = [&](const SDL_Rect& box) {
        const double across = area.width / bitmap.width, down = area.height / bitmap.height;
        return engine::Rect{area.x + box.x * across, area.y + box.y * down, box.w * across, box.h * down};
    };

    // `all_of` is true of no pixels at all, hence the check for an empty bitmap.
    Mosaic mosaic{.opaque = !bitmap.pixels.empty() && is_opaque(bitmap)};
    for (int y = 0; y < bitmap.height; y += tile_side) {
        for (int x = 0; x < bitmap.width; x += tile_side) {
            // In a bitmap 300 wide the cells start at 0 and 254. Their reaches are columns 0 to
            // 254 and 253 to 299, so both tiles hold columns 253 and 254 and filtering across the
            // seam finds the same pixels.
            const SDL_Rect cell{x, y, tile_side, tile_side}, reach = overlap(with_border(cell), whole);
            const SDL_Rect ink = ink_in(bitmap, reach);
            if (SDL_RectEmpty(&ink)) continue;

            const SDL_Rect kept = overlap(with_border(ink), reach);
            const Bitmap pixels = copy_without_fringes(bitmap, kept);
            // The first box leaves out the border shared with neighbouring cells, so the tiles'
            // own parts do not overlap; the second covers all the pixels stored.
            mosaic.tiles.push_back(
                std::make_shared<Tile>(Tile{in_fractions(overlap(kept, cell)), in_fractions(kept), kept.w,
                                            kept.h, is_opaque(pixels), pack(pixels)}));
        }
    }
    return mosaic;
}

}  // namespace platform
