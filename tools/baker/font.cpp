/*
 * Bakes a font from a source's symbols and a JSON table into an atlas picture and its records.
 * font_recipe extracts one drawing per letter of the table. When the recipe is cooked, set_glyph
 * renders and measures each drawing, place_glyphs finds its spot, and cook_font pastes the pixels
 * and writes the records. Boxes and places are in units and are multiplied by the density when
 * pixels are touched. The glyphs, places and records share one order, that of the table's letters.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "baker/atlas.hpp"
#include "baker/kerning.hpp"
#include "baker/recipe.hpp"

namespace baker {
namespace {

using Json = nlohmann::ordered_json;

// What the table fixes of a character; an empty record for most.
Json fixed_record(const Json& table, char letter) {
    for (const Json& record : table.at("chars")) {
        if (record.at("id") == letter) return record;
    }
    return Json::object();
}

// Spaces by ink: each glyph is centred on a stretch that begins `bearing` after the pen and runs `overlap`
// past its advance, so that neighbours share their outlines.
Glyph set_glyph(const Drawing& drawing, const Json& table) {
    // A fixed field wins over the measured one. With density 3, ink 30 pixels wide, bearing 1 and
    // overlap 2, the advance is 10 - 2 = 8 and the middle 1 + 10 / 2 = 6, so the ink begins at
    // pixel 18 - 15 = 3.
    const double density = drawing.density;
    const Bitmap cell = drawing.rendered(density);
    const Rect ink = ink_of(cell);
    const Json fixed = fixed_record(table, drawing.label.front());
    const int overlap = table.at("overlap");
    const int advance = fixed.value("xadvance", static_cast<int>(std::lround(ink.width / density)) - overlap);
    const double middle = table.at("bearing").get<int>() + (advance + overlap) / 2.0;
    const auto ink_left = static_cast<int>(std::lround(middle * density - ink.width / 2.0));

    // The box is rounded outwards to whole units so that it cuts off no ink: at density 3, pixel 4
    // goes down to 1 and up to 2.
    const auto down = [&](int pixels) { return static_cast<int>(std::floor(pixels / density)); };
    const auto up = [&](int pixels) { return static_cast<int>(std::ceil(pixels / density)); };
    const Rect box{fixed.value("xoffset", down(ink_left)), fixed.value("yoffset", down(ink.y)),
                   fixed.value("width", up(ink_left + ink.width) - down(ink_left)),
                   fixed.value("height", up(ink.y + ink.height) - down(ink.y))};
    const auto scale = static_cast<int>(density);
    // Horizontally the ink moves from where it was drawn to ink_left, which is why ink.x -
    // ink_left is added; vertically it stays. A box that reaches past the cell gets transparent
    // pixels there.
    Bitmap pixels =
        crop(cell, {box.x * scale + ink.x - ink_left, box.y * scale, box.width * scale, box.height * scale});
    // A fixed box can be smaller than the ink. The crop then loses some of it, which shows as a
    // smaller ink rectangle.
    if (const Rect kept = ink_of(pixels); kept.width < ink.width || kept.height < ink.height) {
        throw std::runtime_error(
            fmt::format("\"{}\" does not fit its record: it is {:.1f} wide and spans y {:.1f} to {:.1f}",
                        drawing.label, ink.width / density, ink.y / density, (ink.y + ink.height) / density));
    }
    return {drawing.label.front(), box, advance, std::move(pixels)};
}

std::vector<Rect> place_glyphs(const std::vector<Glyph>& glyphs, const Json& table) {
    // Glyphs whose record has an x keep the place the table gives them; the others are packed
    // around them.
    std::vector<Rect> pinned, loose;
    for (const Glyph& glyph : glyphs) {
        const Json fixed = fixed_record(table, glyph.letter);
        (fixed.contains("x") ? pinned : loose)
            .push_back({fixed.value("x", 0), fixed.value("y", 0), glyph.box.width, glyph.box.height});
    }
    // Glyphs that touched would bleed into each other when scaled.
    const int gap = std::max(table.at("info").value("spacing", 0), 1);
    loose = pack(loose, table.at("common").at("scaleW"), gap, pinned);

    std::vector<Rect> places;
    // Both lists were filled in the order of the glyphs, and pack keeps the order of its sizes, so
    // taking the next of the right list gives each glyph its own place. The test has to be the
    // same as the one that filled them.
    auto next_pinned = pinned.begin(), next_loose = loose.begin();
    for (const Glyph& glyph : glyphs) {
        places.push_back(fixed_record(table, glyph.letter).contains("x") ? *next_pinned++ : *next_loose++);
    }
    return places;
}

Json glyph_record(const Glyph& glyph, Rect place) {
    return {{"id", static_cast<int>(glyph.letter)},
            {"x", place.x},
            {"y", place.y},
            {"width", place.width},
            {"height", place.height},
            {"xoffset", glyph.box.x},
            {"yoffset", glyph.box.y},
            {"xadvance", glyph.advance},
            {"page", 0},
            {"chnl", 0},
            {"letter", glyph.letter == ' ' ? "space" : std::string(1, glyph.letter)}};
}

std::vector<std::string> cook_font(const Recipe& recipe) {
    const Json table = Json::parse(recipe.table);
    // Whole pixels per unit, so that places in units fall on whole pixels of the atlas.
    const auto density = static_cast<int>(recipe.drawings.front().density);
    std::vector<Glyph> glyphs;
    for (const Drawing& drawing : recipe.drawings) glyphs.push_back(set_glyph(drawing, table));
    const std::vector<Rect> places = place_glyphs(glyphs, table);

    Json font{{"info", table.at("info")},
              {"common", table.at("common")},
              {"chars", Json::array()},
              {"kerning", table.at("kerning")}};
    Bitmap atlas{font["common"].at("scaleW").get<int>() * density,
                 font["common"].at("scaleH").get<int>() * density};
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // pack limits the width alone and goes on downwards without end, so the height is tested
        // here, before paste would silently clip the glyph.
        if ((places[i].y + places[i].height) * density > atlas.height)
            throw std::runtime_error("the atlas is full");
        paste(atlas, glyphs[i].pixels, places[i].x * density, places[i].y * density);
        font["chars"].push_back(glyph_record(glyphs[i], places[i]));
    }
    // The table's own pairs count towards the total, and the rest is filled up: a count of 10 with
    // 4 pairs given asks for 6 more.
    const std::size_t wanted = font["info"].at("kerningsCounts").get<std::size_t>() - font["kerning"].size();
    for (const auto& [first, second, amount] : loosest_pairs(glyphs, density, wanted)) {
        font["kerning"].push_back({{"first", first}, {"second", second}, {"amount", amount}});
    }
    // Overwrites the count from the table with the number of glyphs really baked.
    font["info"]["charsCount"] = glyphs.size();
    return {encode_png(atlas, density), font.dump()};
}

}  // namespace

Recipe font_recipe(const Source& source, const fs::path& tables) {
    const std::string name = source.root().get("data-font");
    Recipe recipe{.files = {name + ".png", "data/fonts/" + name + ".json"},
                  .table = read_file(tables / (name + ".json")),
                  .cook = cook_font};
    // The set "glyph" is the fallback for letters without a symbol of their own, so the lookup
    // below relies on it.
    if (!source.sets.contains("glyph")) throw std::runtime_error("no symbol draws set \"glyph\"");
    for (const char letter : Json::parse(recipe.table).at("letters").get<std::string>()) {
        const std::string text(1, letter);
        // A letter that has a set named after it is drawn by that symbol; any other goes through
        // "glyph", whose marked text is replaced by the letter.
        const Element& symbol = *source.sets.at(source.sets.contains(text) ? text : "glyph");
        recipe.drawings.push_back(extract(source, symbol, {.glyph = text}));
        // set_glyph takes the character from the front of the label, so the label must be the
        // letter itself.
        recipe.drawings.back().label = text;
    }
    // cook_font reads the density from the first drawing, so an empty recipe has to be refused
    // here.
    if (recipe.drawings.empty()) throw std::runtime_error("its table has no letters");
    return recipe;
}

}  // namespace baker
