#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace baker {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Pixels as Cairo keeps them: 0xAARRGGBB, the colour multiplied by alpha.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height);

    std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
    bool operator==(const Bitmap&) const = default;
};

// The smallest rectangle around all that is visible; empty for a blank bitmap.
Rect ink_of(const Bitmap& bitmap);
Bitmap crop(const Bitmap& bitmap, Rect area);
void paste(Bitmap& onto, const Bitmap& piece, int x, int y);

// A PNG file with straight alpha that carries its pixels per unit. Transparent pixels beside the ink take
// its colour, so filtering draws no dark fringe.
std::string encode_png(const Bitmap& bitmap, double density);

}  // namespace baker
