#pragma once

#include <string>

#include "baker/bitmap.hpp"

namespace baker {

// Draws a whole SVG document so that it fills a bitmap of that size. Throws when it is refused.
Bitmap render(const std::string& svg, int width, int height);

// How far one line of text advances the pen.
double text_width(const std::string& text, const std::string& font, double size);

}  // namespace baker
