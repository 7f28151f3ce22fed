#pragma once

#include <vector>

#include "baker/bitmap.hpp"

namespace baker {

// A character as it stands on the line. Its places are in units, its pixels denser.
struct Glyph {
    char letter = ' ';
    Rect box;  // from the pen and the top of the line
    int advance = 0;
    Bitmap pixels;  // of the box
};

struct KerningPair {
    int first = 0, second = 0, amount = 0;
};

// The `count` pairs of letters and stops whose shapes leave the widest holes, each with what closes it.
// Digits are left alone, so that a running counter does not jitter.
std::vector<KerningPair> loosest_pairs(const std::vector<Glyph>& glyphs, int density, std::size_t count);

}  // namespace baker
