#include "platform/video/gallery.hpp"

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <thread>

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

    const Mosaic& mosaic(Sighting sighting) const override {
        constexpr double largest_font = 400;  // in pixels; beyond it a line is stretched
        constexpr double unnoticed = 0.01;
        const double pixels = std::min(font_size_ * sighting.scale, largest_font);
        if (std::abs(pixels - drawn_at_) > unnoticed) {
            mosaic_ = typeface_.render(text_, pixels);
            drawn_at_ = pixels;
        }
        return mosaic_;
    }

private:
    Typeface& typeface_;
    std::string text_;
    double font_size_;
    mutable double drawn_at_ = 0;
    mutable Mosaic mosaic_;
};

/// Drawn at about the size it is seen at, so that a small corner is as smooth as a large one.
class Disc : public Artwork {
public:
    Disc() { size = {128, 128}; }

    const Mosaic& mosaic(Sighting sighting) const override {
        const int diameter =
            std::bit_ceil(static_cast<unsigned>(std::clamp(size.x * sighting.scale, 4.0, 512.0)));
        const auto [entry, is_new] = by_diameter_.try_emplace(diameter);
        if (is_new) entry->second = cut_into_tiles(draw(diameter));
        return entry->second;
    }

private:
    static Bitmap draw(int diameter) {
        const double radius = diameter / 2.0;
        Bitmap bitmap{diameter, diameter, engine::white};
        for (int y = 0; y < diameter; ++y) {
            for (int x = 0; x < diameter; ++x) {
                const double depth = radius - std::hypot(x + 0.5 - radius, y + 0.5 - radius);
                bitmap.at(x, y).a =
                    static_cast<std::uint8_t>(std::lround(255 * std::clamp(depth + 0.5, 0.0, 1.0)));
            }
        }
        return bitmap;
    }

    mutable std::map<int, Mosaic> by_diameter_;
};

class Blank : public Artwork {
public:
    explicit Blank(engine::Vec2 extent) { size = extent; }

    const Mosaic& mosaic(Sighting) const override { return nothing_; }

private:
    Mosaic nothing_;
};

/// Enough that a panel's pictures are in before it is tapped open, and few enough that the large backdrops
/// being decoded together stay within the memory that a run may take.
int decoding_threads() {
    constexpr unsigned most = 2;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1U, most));
}

/// A decoded picture's pixels live only until they are cut into tiles. Freed, the allocator would keep them:
/// once it has handed one large block back to the system it keeps the next ones of up to that size, and it
/// keeps them apart for each decoding thread, so a run held a large picture's worth for each. Under a fixed
/// bound, which holds for the whole process, every block above it goes back as it is freed; the tiles that a
/// frame uploads stay below it, and so cost the game's thread no call to the system.
void hand_back_large_blocks() {
    constexpr int largest_kept = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largest_kept);
}

}  // namespace

Gallery::Gallery(const engine::Files& files, Decoding decoding)
    : files_(files), decoding_(decoding), disc_(std::make_shared<Disc>()), decoder_(decoding_threads()) {
    if (decoding == Decoding::ahead) {
        hand_back_large_blocks();
        sizes_.emplace(files.resource(""));
    }
}

engine::TexturePtr Gallery::picture(const std::string& path) {
    if (const auto known = pictures_.find(path); known != pictures_.end()) return known->second;

    const auto file = files_.resource(path);
    const auto made = std::make_shared<Picture>(file, sizes_ ? sizes_->size_of(file) : std::nullopt);
    if (decoding_ == Decoding::ahead) decoder_.submit([made] { made->decode(); });
    return pictures_[path] = made;
}

engine::TexturePtr Gallery::blank(engine::Vec2 size) {
    return std::make_shared<Blank>(size);
}

engine::TexturePtr Gallery::text(std::string_view line, double size) {
    return std::make_shared<Line>(typeface(), line, size);
}

Typeface& Gallery::typeface() {
    return typeface_ ? *typeface_ : typeface_.emplace(files_);
}

}  // namespace platform
