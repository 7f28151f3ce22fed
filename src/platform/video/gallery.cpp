#include "platform/video/gallery.hpp"

#include <cmath>

#include "platform/video/picture.hpp"

namespace platform {
namespace {

class Line : public Artwork {
public:
    Line(Typeface& typeface, std::string_view text, double font_size)
        : typeface_(typeface), text_(text), font_size_(font_size) {
        size = {typeface.width(text, font_size), font_size * Typeface::line_spacing};
        lettering = true;
    }

    Rendition render(double scale) const override {
        // Beyond this a line is stretched, since no texture would hold it.
        constexpr double most_pixels = 3000;
        return typeface_.render(text_, font_size_ * std::min(scale, most_pixels / std::max(size.x, size.y)));
    }

private:
    Typeface& typeface_;
    std::string text_;
    double font_size_;
};

struct Disc : Artwork {
    static constexpr int diameter =
        48;  // near the size it is drawn at: shrunk much, its edge would be jagged

    Disc() { size = {diameter, diameter}; }

    Rendition render(double) const override {
        constexpr double radius = diameter / 2.0;
        Bitmap bitmap{diameter, diameter, engine::white};
        for (int y = 0; y < diameter; ++y) {
            for (int x = 0; x < diameter; ++x) {
                const double depth = radius - std::hypot(x + 0.5 - radius, y + 0.5 - radius);
                bitmap.at(x, y).a =
                    static_cast<std::uint8_t>(std::lround(255 * std::clamp(depth + 0.5, 0.0, 1.0)));
            }
        }
        return {std::move(bitmap)};
    }
};

}  // namespace

engine::TexturePtr Gallery::picture(const std::string& path) {
    if (const auto known = pictures_.find(path); known != pictures_.end()) return known->second;

    auto made = std::make_shared<Picture>(files_.resource(path));
    if (decoding_ == Decoding::ahead) made->decode_ahead(decoder_);
    return pictures_[path] = numbered(std::move(made));
}

engine::TexturePtr Gallery::text(std::string_view line, double size) {
    return numbered(std::make_shared<Line>(typeface(), line, size));
}

engine::TexturePtr Gallery::disc() {
    if (!disc_) disc_ = numbered(std::make_shared<Disc>());
    return disc_;
}

engine::TexturePtr Gallery::numbered(std::shared_ptr<Artwork> artwork) {
    artwork->serial = ++last_serial_;
    return artwork;
}

Typeface& Gallery::typeface() {
    return typeface_ ? *typeface_ : typeface_.emplace(files_);
}

}  // namespace platform
