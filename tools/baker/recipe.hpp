#pragma once

#include <string>
#include <vector>

#include "baker/drawing.hpp"

namespace baker {

// How one resource is made. Its files depend on nothing but `drawings` and `table`.
struct Recipe {
    std::vector<std::string> files;  // below the resources
    std::vector<Drawing> drawings;
    std::string table;
    std::vector<std::string> (*cook)(const Recipe&);  // the bytes of each file
};

// One recipe for the picture, or one for each language when it is localised.
std::vector<Recipe> picture_recipes(const Source& source, const Element& symbol, const Languages& languages);

// The atlas and the frame data of the sheet that `source` draws; its table lies in `tables`.
Recipe sheet_recipe(const Source& source, const fs::path& tables);

// The atlas and the descriptor of the bitmap font that `source` draws; its table lies in `tables`.
Recipe font_recipe(const Source& source, const fs::path& tables);

}  // namespace baker
