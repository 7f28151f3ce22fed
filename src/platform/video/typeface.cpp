#include "platform/video/typeface.hpp"

#include <SDL_ttf.h>

#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "platform/owned.hpp"

namespace platform {
namespace {

// In fractions of the size. Each baseline puts its font's letters in the middle of the line.
constexpr double korean_baseline = 0.87, japanese_baseline = 0.96;
constexpr double overhang = 0.15;
constexpr int measuring_size = 1000;
constexpr int points_per_inch = 72;

std::u32string code_points(std::string_view utf8) {
    std::u32string points;
    for (const unsigned char byte : utf8) {
        const int marks = std::countl_one(byte);
        const char32_t bits = byte & (0x7f >> marks);
        if (marks == 1 && !points.empty()) {
            points.back() = points.back() << 6 | bits;
        } else {
            points.push_back(bits);
        }
    }
    return points;
}

bool is_japanese(char32_t point) {
    return (point >= 0x3000 && point <= 0x30ff) || (point >= 0x4e00 && point <= 0x9fff) || point >= 0xff00;
}

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

class Font {
public:
    Font(const std::filesystem::path& file, double baseline)
        : baseline_(baseline), font_(TTF_OpenFont(file.c_str(), measuring_size)) {
        if (!font_) throw std::runtime_error{"cannot read the font " + file.string()};
        TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    }

    double baseline() const { return baseline_; }

    TTF_Font* at_size(double pixels) {
        // Sizes are whole points, so the fraction goes into the resolution.
        constexpr int points = 9;
        const auto resolution = static_cast<unsigned>(std::lround(pixels * points_per_inch / points));
        if (resolution != resolution_) TTF_SetFontSizeDPI(font_.get(), points, resolution, resolution);
        resolution_ = resolution;
        return font_.get();
    }

private:
    double baseline_;
    Owned<TTF_Font, TTF_CloseFont> font_;
    unsigned resolution_ = 0;
};

struct Glyph {
    Font* font = nullptr;  // null: nothing to draw
    double advance = 0;    // in fractions of the size
};

void stamp(Bitmap& line, TTF_Font* font, char32_t point, int pen, int base) {
    const Owned<SDL_Surface, SDL_FreeSurface> glyph{
        TTF_RenderGlyph32_Blended(font, point, {255, 255, 255, 255})};
    if (!glyph) return;

    int min_x = 0, max_y = 0;
    TTF_GlyphMetrics32(font, point, &min_x, nullptr, nullptr, &max_y, nullptr);
    const int left = pen + std::min(min_x, 0), top = base - std::max(TTF_FontAscent(font), max_y);

    for (int y = std::max(-top, 0); y < std::min(glyph->h, line.height - top); ++y) {
        const auto* row = static_cast<const Uint32*>(glyph->pixels) + y * glyph->pitch / sizeof(Uint32);
        for (int x = std::max(-left, 0); x < std::min(glyph->w, line.width - left); ++x) {
            std::uint8_t& alpha = line.at(left + x, top + y).a;
            alpha = std::max(alpha, static_cast<std::uint8_t>(row[x] >> glyph->format->Ashift));
        }
    }
}

}  // namespace

class Typeface::Fonts {
public:
    explicit Fonts(const engine::Files& files)
        : korean_(files.resource("fonts/jua.ttf"), korean_baseline),
          japanese_(files.resource("fonts/rocknroll.ttf"), japanese_baseline) {}

    Glyph glyph(char32_t point) {
        const auto [entry, is_new] = glyphs_.try_emplace(point);
        if (is_new) entry->second = look_up(point);
        return entry->second;
    }

private:
    // A font may claim a character and leave it blank, so only ink counts as having it.
    Glyph look_up(char32_t point) {
        Glyph blank;
        for (Font* font :
             is_japanese(point) ? std::array{&japanese_, &korean_} : std::array{&korean_, &japanese_}) {
            TTF_Font* const sized = font->at_size(measuring_size);
            if (point < ' ' || !TTF_GlyphIsProvided32(sized, point)) continue;
            int min_x = 0, max_x = 0, advance = 0;
            TTF_GlyphMetrics32(sized, point, &min_x, &max_x, nullptr, nullptr, &advance);
            const Glyph found{font, static_cast<double>(advance) / measuring_size};
            if (max_x > min_x) return found;
            if (blank.advance == 0) blank.advance = found.advance;
        }
        return blank;
    }

    Library library_;
    Font korean_, japanese_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

Typeface::Typeface(const engine::Files& files) : fonts_(std::make_unique<Fonts>(files)) {}

Typeface::~Typeface() = default;

double Typeface::width(std::string_view line, double size) {
    double total = 0;
    for (const char32_t point : code_points(line)) total += fonts_->glyph(point).advance;
    return total * size;
}

Mosaic Typeface::render(std::string_view line, double size) {
    const engine::Vec2 box{width(line, size), size * line_spacing};
    if (box.x < 1 || size < 1) return {};

    const int margin = static_cast<int>(std::ceil(size * overhang));
    const auto inside = [margin](double position) {
        return margin + static_cast<int>(std::lround(position));
    };
    Bitmap bitmap{inside(box.x) + margin, inside(box.y) + margin, {255, 255, 255, 0}};
    double pen = 0;
    for (const char32_t point : code_points(line)) {
        const Glyph glyph = fonts_->glyph(point);
        if (glyph.font)
            stamp(bitmap, glyph.font->at_size(size), point, inside(pen),
                  inside(size * glyph.font->baseline()));
        pen += glyph.advance * size;
    }

    const engine::Rect covers{-margin / box.x, -margin / box.y, bitmap.width / box.x, bitmap.height / box.y};
    return cut_into_tiles(bitmap, covers);
}

}  // namespace platform
