#pragma once

#include <optional>
#include <string>

#include "baker/bitmap.hpp"
#include "baker/language.hpp"
#include "baker/source.hpp"

namespace baker {

struct Point {
    double x = 0, y = 0;
};

// One picture, frame or glyph as an SVG document of its own, holding only what it uses: it changes exactly
// when its pixels may.
struct Drawing {
    std::string label;
    std::string svg;
    double width = 0, height = 0;  // units
    double density = 0;
    bool captioned = false;
    std::optional<Point> origin;  // a frame's reference point, from its centre

    Bitmap rendered(double pixels_per_unit) const;
};

struct Variant {
    int frame = 0;
    const Language* language = nullptr;  // a caption without one is an error
    std::string glyph;                   // the text of elements marked `data-glyph`
};

// Throws on a bad view box, a reference to nothing, or a caption that the language lacks.
Drawing extract(const Source& source, const Element& symbol, const Variant& variant);

// Text as it may stand in an SVG document.
std::string escaped(std::string_view text);

}  // namespace baker
