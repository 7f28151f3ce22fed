#pragma once

#include <string>

#include "map_baker/catalogue.hpp"
#include "map_baker/layout.hpp"

namespace maps {

// A map in the JSON form of the Tiled editor. The runner meets its last column first.
std::string tiled_json(const Grid& grid, Form form);

}  // namespace maps
