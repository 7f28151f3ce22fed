/*
 * Turns a symbol into recipes that bake one PNG each. The symbol is extracted anew for each
 * language, until a drawing turns out not to be localised and serves for all.
 */
#include "baker/recipe.hpp"

namespace baker {
namespace {

std::vector<std::string> cook_picture(const Recipe& recipe) {
    const Drawing& drawing = recipe.drawings.front();
    return {encode_png(drawing.rendered(drawing.density), drawing.density)};
}

}  // namespace

std::vector<Recipe> picture_recipes(const Source& source, const Element& symbol, const Languages& languages) {
    const std::string path = symbol.get("data-picture");
    std::vector<Recipe> recipes;
    for (const Language& language : languages) {
        Drawing drawing = extract(source, symbol, {.language = &language});
        // The attribute makes a symbol localised even when its drawing has no caption.
        const bool localised = drawing.captioned || symbol.get("data-localised") == "true";
        drawing.label = localised ? language.localised(path) : path;
        recipes.push_back({.files = {drawing.label}, .drawings = {drawing}, .cook = cook_picture});
        if (!localised) break;
    }
    return recipes;
}

}  // namespace baker
