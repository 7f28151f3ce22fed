#include "platform/video/picture.hpp"

#include <utility>

#include "platform/video/png.hpp"

namespace platform {
namespace {

// Filtering looks at two pixels each way, so an icon or a card that is drawn much smaller turns ragged. These
// get smaller copies; backdrops and sheets, which are not drawn so, are spared the memory.
constexpr std::size_t most_pixels_with_levels = std::size_t{512} * 768;
constexpr int most_levels = 4;
constexpr double tolerated_shrinking = 2.2;

/// The mean of four pixels, in which each counts by its alpha.
engine::Color mean_at(const Bitmap& bitmap, int x, int y) {
    int r = 0, g = 0, b = 0, a = 0;
    for (const int row : {y, std::min(y + 1, bitmap.height - 1)}) {
        for (const int column : {x, std::min(x + 1, bitmap.width - 1)}) {
            const engine::Color pixel = bitmap.at(column, row);
            r += pixel.r * pixel.a;
            g += pixel.g * pixel.a;
            b += pixel.b * pixel.a;
            a += pixel.a;
        }
    }
    const auto share = [](int sum, int parts) {
        return static_cast<std::uint8_t>(parts ? (sum + parts / 2) / parts : 0);
    };
    return {share(r, a), share(g, a), share(b, a), share(a, 4)};
}

Bitmap halved(const Bitmap& bitmap) {
    Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2};
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) half.at(x, y) = mean_at(bitmap, 2 * x, 2 * y);
    }
    return half;
}

std::vector<Mosaic> levels_of(Bitmap bitmap) {
    const engine::Vec2 size{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    const int count = bitmap.pixels.size() <= most_pixels_with_levels ? most_levels : 1;
    std::vector levels{cut_into_tiles(bitmap)};
    for (int level = 1; level < count; ++level) {
        bitmap = halved(bitmap);
        // An odd side is rounded up, and so reaches a little beyond the picture.
        levels.push_back(cut_into_tiles(
            bitmap, {0, 0, (bitmap.width << level) / size.x, (bitmap.height << level) / size.y}));
    }
    return levels;
}

}  // namespace

Picture::Picture(std::filesystem::path file, std::optional<engine::Vec2> measured) : file_(std::move(file)) {
    size = measured ? *measured : measure_png(file_);
}

void Picture::decode() const {
    std::call_once(decoded_, [this] {
        try {
            Bitmap bitmap = load_png(file_);
            density_ = bitmap.width / size.x;
            levels_ = levels_of(std::move(bitmap));
        } catch (...) {
            failure_ = std::current_exception();
            levels_.resize(1);
        }
    });
}

const Mosaic& Picture::mosaic(Sighting sighting) const {
    decode();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));

    // In a smaller copy of a sheet, neighbouring frames run into each other.
    std::size_t level = 0;
    while (sighting.whole && level + 1 < levels_.size() &&
           density_ / (1 << level) > sighting.scale * tolerated_shrinking)
        ++level;
    return levels_[level];
}

}  // namespace platform
