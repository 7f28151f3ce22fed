#include "platform/video/picture.hpp"

#include <zstd.h>

#include <algorithm>
#include <span>

#include "platform/video/png.hpp"
#include "platform/worker.hpp"

namespace platform {
namespace {

using engine::Color;

constexpr int fastest_packing = 1;

/// Cuts away the empty margins, which cost as much to draw as anything else, but for one pixel to fade into.
Rendition trimmed(Bitmap whole) {
    int left = whole.width, right = 0, top = whole.height, bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        const std::span row{&whole.at(0, y), static_cast<std::size_t>(whole.width)};
        const auto first = std::ranges::find_if(row, &Color::a);
        if (first == row.end()) continue;
        const auto last = std::ranges::find_if(row.rbegin(), row.rend(), &Color::a).base();
        left = std::min(left, static_cast<int>(first - row.begin()));
        right = std::max(right, static_cast<int>(last - row.begin()));
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (bottom == 0) return {};
    left = std::max(left - 1, 0), right = std::min(right + 1, whole.width);
    top = std::max(top - 1, 0), bottom = std::min(bottom + 1, whole.height);
    if (right - left == whole.width && bottom - top == whole.height) return {std::move(whole)};

    Bitmap part{right - left, bottom - top};
    for (int y = 0; y < part.height; ++y) std::copy_n(&whole.at(left, top + y), part.width, &part.at(0, y));
    const double width = whole.width, height = whole.height;
    return {std::move(part),
            engine::Rect::from_edges(left / width, top / height, right / width, bottom / height)};
}

/// Filtering mixes in the colour of invisible pixels too. Giving them a visible neighbour's keeps the
/// outlines free of dark fringes.
void bleed(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        const Color* const rows[] = {&bitmap.at(0, y), &bitmap.at(0, std::max(y - 1, 0)),
                                     &bitmap.at(0, std::min(y + 1, bitmap.height - 1))};
        for (int x = 0; x < bitmap.width; ++x) {
            if (rows[0][x].a != 0) continue;
            Color strongest{0, 0, 0, 0};
            for (const Color* row : rows) {
                for (const int column : {x, std::max(x - 1, 0), std::min(x + 1, bitmap.width - 1)}) {
                    if (row[column].a > strongest.a) strongest = row[column];
                }
            }
            bitmap.at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

Rendition decode(const std::filesystem::path& file) {
    Rendition rendition = trimmed(load_png(file));
    const auto& pixels = rendition.bitmap.pixels;
    rendition.opaque =
        !pixels.empty() && std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
    if (!rendition.opaque) bleed(rendition.bitmap);
    return rendition;
}

}  // namespace

Picture::Picture(std::filesystem::path file) : file_(std::move(file)) {
    size = measure_png(file_);
}

void Picture::decode_ahead(Worker& worker) {
    packed_ = worker.submit([file = file_] { return pack(decode(file)); });
}

Rendition Picture::render(double) const {
    if (!is_ready(packed_)) return decode(file_);

    const Packed& packed = packed_.get();
    Rendition rendition = packed.outline;
    Bitmap& bitmap = rendition.bitmap;
    bitmap = {bitmap.width, bitmap.height};
    const auto result = ZSTD_decompress(bitmap.pixels.data(), std::span{bitmap.pixels}.size_bytes(),
                                        packed.bytes.data(), packed.bytes.size());
    if (ZSTD_isError(result)) throw std::runtime_error{"cannot unpack the picture " + file_.string()};
    return rendition;
}

Picture::Packed Picture::pack(Rendition rendition) {
    const std::vector<Color> pixels = std::move(rendition.bitmap.pixels);
    const std::size_t size = std::span{pixels}.size_bytes(), room = ZSTD_compressBound(size);
    const auto scratch = std::make_unique_for_overwrite<char[]>(room);
    const std::size_t used = ZSTD_compress(scratch.get(), room, pixels.data(), size, fastest_packing);
    if (ZSTD_isError(used)) throw std::runtime_error{ZSTD_getErrorName(used)};
    return {std::move(rendition), {scratch.get(), scratch.get() + used}};
}

}  // namespace platform
