/*
 * Bakes a sprite sheet: an atlas of the frames and a JSON table that says where each one lies.
 * sheet_recipe reads the table and extracts a drawing for each frame of each set. cook_sheet later
 * renders and trims them, stores equal ones once, packs them and writes the places into its own
 * copy of the table. Both walk the sets in the same order, which alone ties a drawing to its
 * record.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "baker/atlas.hpp"
#include "baker/recipe.hpp"

namespace baker {
namespace {

using Json = nlohmann::ordered_json;

constexpr int frame_gap = 4;
constexpr int largest_texture = 4096;

struct Frame {
    Rect box;           // untrimmed
    Rect ink;           // what is kept of the box
    std::size_t piece;  // equal frames share one
};

// Keeps a clear pixel around the ink, so that a turned or scaled frame has smooth edges.
Rect trimmed(const Bitmap& bitmap) {
    const Rect ink = ink_of(bitmap);
    // Ink from x = 5 that is 10 wide is kept from 4 to 16, so 12 pixels. Ink at the very edge has
    // no pixel beyond it to keep.
    const int left = std::max(ink.x - 1, 0), top = std::max(ink.y - 1, 0);
    return {left, top, std::min(ink.x + ink.width + 1, bitmap.width) - left,
            std::min(ink.y + ink.height + 1, bitmap.height) - top};
}

Frame cut(const Drawing& drawing, std::vector<Bitmap>& pieces) {
    const Bitmap whole = drawing.rendered(drawing.density);
    const Rect ink = trimmed(whole);
    Bitmap piece = crop(whole, ink);
    // Compared after trimming, so frames with the same ink in different places of their boxes
    // share a piece as well.
    const std::size_t index = std::ranges::find(pieces, piece) - pieces.begin();
    if (index == pieces.size()) pieces.push_back(std::move(piece));
    return {{0, 0, whole.width, whole.height}, ink, index};
}

std::vector<Rect> lay_out(const std::vector<Bitmap>& pieces) {
    std::vector<Rect> sizes;
    int area = 0, widest = 0;
    for (const Bitmap& piece : pieces) {
        sizes.push_back({0, 0, piece.width, piece.height});
        area += (piece.width + frame_gap) * (piece.height + frame_gap);
        widest = std::max(widest, piece.width);
    }
    // A square of the whole area, with some room for uneven packing. Ten pieces of 96 by 96 take
    // 10 * 100 * 100 = 100000, whose root is 316, so the width is 316 + 96 + 8 = 420.
    const int roomy_square = static_cast<int>(std::sqrt(area)) + widest + 2 * frame_gap;
    return pack(sizes, std::min(roomy_square, largest_texture), frame_gap);
}

Bitmap assemble(const std::vector<Bitmap>& pieces, const std::vector<Rect>& places) {
    int width = 0, height = 0;
    for (const Rect& place : places) {
        width = std::max(width, place.x + place.width + frame_gap);
        height = std::max(height, place.y + place.height + frame_gap);
    }
    // The width asked of pack is already capped, so the height is what shows that the pieces do
    // not fit.
    if (height > largest_texture) throw std::runtime_error("the atlas is too large: lower data-density");
    Bitmap atlas{width, height};
    for (std::size_t i = 0; i < pieces.size(); ++i) paste(atlas, pieces[i], places[i].x, places[i].y);
    return atlas;
}

Json frame_record(const std::string& name, const Frame& frame, Rect place) {
    return {
        {"name", name},
        {"spriteColorRect", {{"x", frame.ink.x}, {"y", frame.ink.y}}},
        {"textureRect", {{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}}},
        {"spriteSourceSize", {{"width", frame.box.width}, {"height", frame.box.height}}},
        {"spriteTrimmed", place.width < frame.box.width || place.height < frame.box.height}};
}

std::vector<std::string> cook_sheet(const Recipe& recipe) {
    std::vector<Bitmap> pieces;
    std::vector<Frame> frames;
    for (const Drawing& drawing : recipe.drawings) frames.push_back(cut(drawing, pieces));
    const std::vector<Rect> places = lay_out(pieces);

    Json table = Json::parse(recipe.table);
    const double density = recipe.drawings.front().density;
    table["density"] = density;
    // Runs on from set to set: after a set of 3 frames, the next one begins at drawing 3.
    std::size_t next = 0;
    for (Json& set : table["sets"]) {
        const Drawing& first = recipe.drawings[next];
        set["spriteSourceSize"] = {{"width", first.width}, {"height", first.height}};
        // Unlike the assignment above, emplace keeps a value that the table already has.
        set.emplace("unscaledSpriteRect",
                    Json{{"x", 0}, {"y", 0}, {"width", first.width}, {"height", first.height}});
        for (const std::size_t end = next + set["frameCount"].get<int>(); next < end; ++next) {
            set["frames"].push_back(
                frame_record(recipe.drawings[next].label, frames[next], places[frames[next].piece]));
        }
    }
    return {encode_png(assemble(pieces, places), density), table.dump()};
}

void draw_set(const Source& source, const Json& set, std::vector<Drawing>& drawings) {
    const std::string name = set.at("name");
    // A set that reverses another is drawn by the symbol of that other set, with its frames
    // counted down: of 4 frames, the first is frame 3 and the last is frame 0.
    const auto symbol = source.sets.find(set.value("reverses", name));
    if (symbol == source.sets.end())
        throw std::runtime_error(fmt::format("no symbol draws set \"{}\"", name));
    const int count = set.at("frameCount");
    if (count < 1) throw std::runtime_error(fmt::format("set \"{}\" has no frames", name));
    for (int i = 0; i < count; ++i) {
        Drawing frame =
            extract(source, *symbol->second, {.frame = set.contains("reverses") ? count - 1 - i : i});
        // A size that the table leaves out falls back to the frame's own, and so passes.
        if (frame.width != set.value("width", frame.width) ||
            frame.height != set.value("height", frame.height)) {
            throw std::runtime_error(fmt::format("the viewBox of set \"{}\" differs from its table", name));
        }
        // cook_sheet writes the first drawing's density for the whole atlas.
        if (!drawings.empty() && frame.density != drawings.front().density) {
            throw std::runtime_error("a sheet has one density: put data-density on the root");
        }
        frame.label = fmt::format("{}-{}", name, i + 1);
        frame.origin = Point{set.at("xReference"), set.at("yReference")};
        drawings.push_back(std::move(frame));
    }
}

}  // namespace

Recipe sheet_recipe(const Source& source, const fs::path& tables) {
    const std::string name = source.root().get("data-sheet");
    Recipe recipe{.files = {name + ".png", "data/sheets/" + name + ".json"},
                  .table = read_file(tables / (name + ".json")),
                  .cook = cook_sheet};
    // Parsed here only to find the drawings. The recipe keeps the text as it was read, and
    // cook_sheet parses it again.
    const Json table = Json::parse(recipe.table);
    for (const Json& set : table.at("sets")) draw_set(source, set, recipe.drawings);
    // cook_sheet takes the front of the drawings, so there must be one.
    if (recipe.drawings.empty()) throw std::runtime_error("its table has no sets");
    return recipe;
}

}  // namespace baker
