/*
 * Writes a grid as a Tiled map: a header with one tileset per cell code, and a single layer of
 * codes. The compact form has only the layer's data. The JSON type is the ordered one, so keys are
 * written in the order in which they are added here.
 */
#include "map_baker/tiled.hpp"

#include <nlohmann/json.hpp>
#include <ranges>

#include "map_baker/tilesets.hpp"

namespace maps {

namespace {

using Json = nlohmann::ordered_json;

constexpr int rows = top_level + 1;
constexpr int cell = 20;
constexpr int silver_code = 2;

std::vector<int> cells_of(const Grid& grid) {
    // Begins with a full row of zeros, the row above top_level. Levels follow from the top down,
    // each with its columns reversed: columns A, B, C give 0 0 0, then C B A of level 30. Level 0
    // is not written, which leaves the 31 rows that the header states.
    std::vector<int> cells(grid.size());
    for (int level = top_level; level >= 1; --level) {
        for (const Column& column : grid | std::views::reverse) cells.push_back(column[level].code);
    }
    return cells;
}

Json tileset_record(int code, Form form) {
    const Tileset tileset = tileset_of(code);
    // Each tileset holds one tile and starts at its own code, so the numbers in the layer are the
    // cell codes themselves. The other name in the sky form does not change the image.
    Json record = {
        {"name", form == Form::sky && code == silver_code ? "silver_y" : tileset.name},
        {"firstgid", code},
        {"tilewidth", tileset.width},
        {"tileheight", tileset.height},
        {"spacing", 0},
        {"margin", 0},
        {"image", tileset.image()},
        {"imagewidth", tileset.width},
        {"imageheight", tileset.height},
        {"properties", Json::object()},
        {"tiles", Json::object()},
    };
    if (form == Form::newer_export) {
        // Tiled lines up a wide tile with the left edge of its cell. For a width of 80 the offset
        // is 20 - 80 = -60, which lines up the right edges instead.
        record["tileoffset"] = {{"x", cell - tileset.width}, {"y", 0}};
        record["terrains"] = Json::array();
    }
    return record;
}

Json full_record(const Grid& grid, Form form) {
    Json map = {
        {"version", "1.1"},  {"orientation", "orthogonal"}, {"width", grid.size()},        {"height", rows},
        {"tilewidth", cell}, {"tileheight", cell},          {"properties", Json::object()}};
    for (int code = 1; code <= code_count; ++code) map["tilesets"].push_back(tileset_record(code, form));
    map["layers"].push_back({{"type", "tilelayer"},
                             {"name", "cells"},
                             {"x", 0},
                             {"y", 0},
                             {"width", grid.size()},
                             {"height", rows},
                             {"visible", true},
                             {"opacity", 1}});
    if (form == Form::newer_export) map.update({{"tiledversion", "0.11.0"}, {"nextobjectid", 1}});
    return map;
}

}  // namespace

std::string tiled_json(const Grid& grid, Form form) {
    Json map = form == Form::compact ? Json::object() : full_record(grid, form);
    // On an empty object this creates the layers, the first layer and its data; a full record
    // already has the layer and gains only the data.
    map["layers"][0]["data"] = cells_of(grid);
    return map.dump() + '\n';
}

}  // namespace maps
