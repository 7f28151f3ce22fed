#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/display/graphics.hpp"

namespace engine {

class Files;

struct Glyph {
    Rect source;  // in the atlas
    Vec2 offset;  // from the pen, which runs along the top of the line
    double advance = 0;
};

// A bitmap font, in content units.
struct Charset {
    TexturePtr atlas;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, double> kerning;
    // The band that the digits fill. Lines are placed by it, so that a number is truly centred on its y.
    double top = 0;
    double height = 0;
};

// Throws std::runtime_error naming a missing or broken file.
Charset load_charset(const std::string& descriptor, Graphics& graphics, const Files& files);

}  // namespace engine
