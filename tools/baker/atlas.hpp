#pragma once

#include <vector>

#include "baker/bitmap.hpp"

namespace baker {

// Finds a place for each size, in their order, in a picture `width` wide: `gap` apart, from the edges too,
// and clear of the places that are `taken`. Throws when one is too wide.
std::vector<Rect> pack(std::vector<Rect> sizes, int width, int gap, std::vector<Rect> taken = {});

}  // namespace baker
