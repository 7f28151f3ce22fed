/*
 * Measures, cuts and joins bitmaps, and writes them as PNG files. encode_png sends the pixels
 * through scanlines, where straight_colour undoes the multiplication by alpha, then through
 * deflated, and wraps the result in chunks. crop is a paste into a blank bitmap, so both clip in
 * the same way.
 */
#include "baker/bitmap.hpp"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace baker {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

constexpr int bleed_reach = 2;
constexpr int compression_level = 3;

// The straight colour of a pixel; for a transparent one, the mean of the ink around it.
Rgba straight_colour(const Bitmap& bitmap, int x, int y) {
    const auto alpha = static_cast<std::uint8_t>(bitmap.at(x, y) >> 24);
    // A pixel with ink reads itself alone; one without looks at the 5 by 5 square around it, cut
    // off at the picture's edges. Its alpha stays 0, so just its hidden colour changes.
    const int reach = alpha ? 0 : bleed_reach;
    unsigned red = 0, green = 0, blue = 0, weight = 0;
    for (int v = std::max(y - reach, 0); v <= std::min(y + reach, bitmap.height - 1); ++v) {
        for (int u = std::max(x - reach, 0); u <= std::min(x + reach, bitmap.width - 1); ++u) {
            const std::uint32_t pixel = bitmap.at(u, v);
            weight += pixel >> 24;
            red += pixel >> 16 & 0xff;
            green += pixel >> 8 & 0xff;
            blue += pixel & 0xff;
        }
    }
    // Nothing within reach has ink, and the division below would be by zero.
    if (weight == 0) return {};
    const auto divided = [weight](unsigned sum) {
        // Adding half the weight rounds to the nearest: red 64 under alpha 128 gives (16320 + 64)
        // / 128 = 128. The cap keeps a colour that exceeds its alpha within one byte.
        return static_cast<std::uint8_t>(std::min((sum * 255 + weight / 2) / weight, 255u));
    };
    return {divided(red), divided(green), divided(blue), alpha};
}

// Each pixel as its difference from the one to its left, which flat colour turns into runs of zeros.
std::string scanlines(const Bitmap& bitmap) {
    constexpr char sub_filter = 1;
    std::string bytes;
    bytes.reserve(bitmap.pixels.size() * 4 + bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        bytes += sub_filter;
        Rgba left{};
        for (int x = 0; x < bitmap.width; ++x) {
            const Rgba colour = straight_colour(bitmap, x, y);
            for (int channel = 0; channel < 4; ++channel) {
                // The difference wraps at 256, as the PNG filter expects: from 250 to 4 is stored
                // as 10.
                bytes += static_cast<char>(colour[channel] - left[channel]);
            }
            left = colour;
        }
    }
    return bytes;
}

std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), compression_level) != Z_OK) {
        throw std::runtime_error("cannot compress a picture");
    }
    // compress2 has put the length really used into size; the rest of the buffer is slack.
    packed.resize(size);
    return packed;
}

std::string big_endian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, while the checksum also covers the type.
    return big_endian(data.size()) + body +
           big_endian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

}  // namespace

Rect ink_of(const Bitmap& bitmap) {
    int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // right is still -1 when no pixel had ink. Both edges are inclusive, hence the 1: ink from
    // column 3 to column 5 is 3 wide.
    return right < 0 ? Rect{} : Rect{left, top, right + 1 - left, bottom + 1 - top};
}

Bitmap crop(const Bitmap& bitmap, Rect area) {
    Bitmap piece{area.width, area.height};
    // The area may reach past the bitmap: paste clips it, and what lies outside stays transparent.
    paste(piece, bitmap, -area.x, -area.y);
    return piece;
}

void paste(Bitmap& onto, const Bitmap& piece, int x, int y) {
    for (int v = std::max(y, 0); v < std::min(y + piece.height, onto.height); ++v) {
        for (int u = std::max(x, 0); u < std::min(x + piece.width, onto.width); ++u) {
            onto.at(u, v) = piece.at(u - x, v - y);
        }
    }
}

std::string encode_png(const Bitmap& bitmap, double density) {
    // Bit depth 8 and colour type 6, which is RGBA; the zeros are the standard compression and
    // filter methods and no interlacing.
    const std::string eight_bit_rgba{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR", big_endian(bitmap.width) + big_endian(bitmap.height) + eight_bit_rgba) +
           chunk("tEXt", fmt::format("density{}{}", '\0', density)) +
           chunk("IDAT", deflated(scanlines(bitmap))) + chunk("IEND", "");
}

}  // namespace baker
