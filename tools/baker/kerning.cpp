/*
 * Finds the pairs of glyphs with the most empty space between them and how far to pull each pair
 * together. Each letter and stop is reduced to a profile of its margins by row. Two profiles are
 * then set side by side, and the narrowest gap over the rows they share is the hole of that pair.
 */
#include "baker/kerning.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace baker {
namespace {

constexpr double widest_hole = 9;
constexpr double closed_share = 0.55;
// A row also sees its neighbours' ink, or slanted strokes would be pushed into each other.
constexpr int row_reach = 2;

struct Margins {
    double left = widest_hole, right = widest_hole;
};

// For each row of the line, how far the ink stays inside the glyph's outermost edges.
using Profile = std::map<int, Margins>;

Profile profile_of(const Glyph& glyph, int density) {
    const Rect all = ink_of(glyph.pixels);
    Profile profile;
    for (int y = 0; y < glyph.box.height; ++y) {
        // For y = 3 at density 2 this is pixel rows 2 to 11, which are rows 1 to 5 of the box.
        const Rect band{0, (y - row_reach) * density, glyph.pixels.width, (2 * row_reach + 1) * density};
        const Rect ink = ink_of(crop(glyph.pixels, band));
        // A row without ink gets no entry, and hole_between passes over it.
        if (ink.width == 0) continue;
        profile[glyph.box.y + y] = {static_cast<double>(ink.x - all.x) / density,
                                    static_cast<double>(all.x + all.width - ink.x - ink.width) / density};
    }
    return profile;
}

double hole_between(const Profile& first, const Profile& second) {
    double hole = widest_hole;
    for (const auto& [row, margins] : first) {
        if (second.contains(row)) hole = std::min(hole, margins.right + second.at(row).left);
    }
    return hole;
}

}  // namespace

std::vector<KerningPair> loosest_pairs(const std::vector<Glyph>& glyphs, int density, std::size_t count) {
    std::map<char, Profile> profiles;
    for (const Glyph& glyph : glyphs) {
        if (std::isalpha(glyph.letter) || glyph.letter == '.' || glyph.letter == ',') {
            profiles[glyph.letter] = profile_of(glyph, density);
        }
    }
    // Widest first; equal holes keep the order in which they were added.
    std::multimap<double, KerningPair, std::greater<>> by_hole;
    for (const auto& [first, left] : profiles) {
        for (const auto& [second, right] : profiles) {
            const double hole = hole_between(left, right);
            const int closer = std::max(1, static_cast<int>(std::lround(hole * closed_share)));
            by_hole.emplace(hole, KerningPair{first, second, -closer});
        }
    }
    std::vector<KerningPair> pairs;
    for (const auto& [hole, pair] : by_hole) {
        if (pairs.size() < count) pairs.push_back(pair);
    }
    return pairs;
}

}  // namespace baker
