/*
 * Gives the art tests one way to read JSON, rectangles and PNG pictures from the source and
 * resource folders, whose paths are set at build time.
 */
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "baker/bitmap.hpp"
#include "baker/files.hpp"

namespace baker {

using Json = nlohmann::json;

inline const fs::path sources = ZEPHRA_SOURCES;
inline const fs::path resources = ZEPHRA_RESOURCES;

inline Json read_json(const fs::path& file) {
    return Json::parse(read_file(file));
}

inline Rect rect_of(const Json& record) {
    return {record.at("x"), record.at("y"), record.at("width"), record.at("height")};
}

// Decoded by Cairo, which shares nothing with the baker's encoder.
inline Bitmap read_png(const fs::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << file;
    Bitmap bitmap{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    // A failed load has width 0 and gives an empty bitmap. One copy is enough because Cairo's rows
    // of four-byte pixels have no padding.
    if (bitmap.width > 0)
        std::memcpy(bitmap.pixels.data(), cairo_image_surface_get_data(surface), bitmap.pixels.size() * 4);
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace baker
