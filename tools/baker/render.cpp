/*
 * Draws SVG documents into bitmaps with librsvg and cairo, and measures text with Pango. The
 * objects these C libraries hand over are held by unique_ptr with the matching release function,
 * so they are freed on the way out through an exception too.
 */
#include "baker/render.hpp"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <memory>
#include <stdexcept>

namespace baker {
namespace {

template <auto release, class T>
auto owned(T* pointer) {
    return std::unique_ptr<T, decltype(release)>(pointer, release);
}

// Takes over the error. Its message is copied into the exception before the error is freed.
[[noreturn]] void fail(GError* error) {
    throw std::runtime_error(owned<g_error_free>(error)->message);
}

}  // namespace

Bitmap render(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const auto document = owned<g_object_unref>(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) fail(error);

    Bitmap bitmap{width, height};
    // The surface has no pixels of its own: cairo draws straight into the bitmap, at four bytes a
    // pixel.
    const auto surface = owned<cairo_surface_destroy>(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const auto canvas = owned<cairo_destroy>(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) fail(error);
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return bitmap;
}

double text_width(const std::string& text, const std::string& font, double size) {
    // Measured large, where rounding to pixels is lost in the result.
    constexpr double measured_size = 500;
    const auto context =
        owned<g_object_unref>(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const auto layout = owned<g_object_unref>(pango_layout_new(context.get()));
    const auto face = owned<pango_font_description_free>(pango_font_description_new());
    pango_font_description_set_family(face.get(), font.c_str());
    // Absolute, so the result does not depend on the resolution of the screen.
    pango_font_description_set_absolute_size(face.get(), measured_size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), face.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    // A text 1234 pixels wide as measured is 1234 * 20 / 500 = 49.36 wide at size 20.
    return width * size / measured_size;
}

}  // namespace baker
