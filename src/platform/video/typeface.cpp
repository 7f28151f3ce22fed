/*
 * Measures lines of text and draws them into mosaics, with two fonts that stand in for each other.
 * `Fonts::set` walks a line once for both purposes, so a drawn line is exactly as wide as it was
 * measured. Measures are taken at one large size and kept as fractions of it, while drawing uses a
 * second copy of the font set to the wanted size. `render` stamps only alpha into a white bitmap,
 * which is then cut into tiles.
 */
#include "platform/video/typeface.hpp"

#include <SDL_ttf.h>

#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <unordered_map>

#include "platform/owned.hpp"

namespace platform {
namespace {

// In fractions of the size. Each baseline puts its font's letters in the middle of the line.
constexpr double korean_baseline = 0.87, japanese_baseline = 0.96;
// Room on each side for ink that leaves the line's box: at size 30, 4.5 pixels, rounded up to 5.
constexpr double overhang = 0.15;
constexpr int measuring_size = 1000;
constexpr int points_per_inch = 72;

// The leading ones of a byte tell its role: none for ASCII, one for a continuation, more for the
// start of a sequence. EA B0 80 gives 0xA, then 0x2B0, then 0xAC00. Nothing is validated; a
// continuation at the very start becomes a point of its own.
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
    // Decides only which font is asked first; the other still fills in.
    return (point >= 0x3000 && point <= 0x30ff) || (point >= 0x4e00 && point <= 0x9fff) || point >= 0xff00;
}

bool is_digit(char32_t point) {
    return point >= '0' && point <= '9';
}

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

using Face = Owned<TTF_Font, TTF_CloseFont>;

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error{"cannot read the font " + file.string() + ": " + reason};
}

std::uint32_t number_in(std::string_view bytes, std::size_t offset, int length) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(offset, length)) number = number << 8 | byte;
    return number;
}

// A table is read only when a letter needs it, so a font cut short would open, and lack letters. What is no
// font at all is left for the library to name.
void check_tables(const std::filesystem::path& file) {
    constexpr std::size_t directory = 12, record = 16;
    constexpr std::uint32_t truetype = 0x00010000, opentype = 0x4f54544f;  // "OTTO"
    std::ifstream stream{file, std::ios::binary};
    std::string header(directory, '\0');
    stream.read(header.data(), std::ssize(header));
    const std::uint32_t version = number_in(header, 0, 4);
    if (!stream || (version != truetype && version != opentype)) return;
    const std::size_t tables = number_in(header, 4, 2);
    header.resize(directory + tables * record);
    stream.read(header.data() + directory, static_cast<std::streamsize>(tables * record));

    const std::uintmax_t size = std::filesystem::file_size(file);
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t at = directory + table * record;
        // Bytes 8 and 12 of a record hold the table's offset and length. The sum is made in a
        // wider type because in 32 bits it could wrap round and seem to fit. A directory that is
        // itself cut short shows in the stream.
        if (!stream || std::uintmax_t{number_in(header, at + 8, 4)} + number_in(header, at + 12, 4) > size)
            fail(file, "it is cut short");
    }
}

Face open_face(const std::filesystem::path& file) {
    check_tables(file);
    Face face{TTF_OpenFont(file.c_str(), measuring_size)};
    if (!face) fail(file, TTF_GetError());
    // Hinting would bend the letters to the pixel grid of one size, and measures taken at 1000
    // would not scale evenly to others.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// Open twice, since a change of size throws away all the glyphs that a face has drawn.
class Font {
public:
    Font(const std::filesystem::path& file, double baseline)
        : baseline_(baseline), measuring_(open_face(file)), drawing_(open_face(file)) {}

    double baseline() const { return baseline_; }
    TTF_Font* for_measuring() const { return measuring_.get(); }

    /// In fractions of the size. Digits keep their places, or a counter would jitter.
    double kerning(char32_t left, char32_t right) const {
        if (is_digit(left) && is_digit(right)) return 0;
        return static_cast<double>(TTF_GetFontKerningSizeGlyphs32(for_measuring(), left, right)) /
               measuring_size;
    }

    TTF_Font* at_size(double pixels) {
        // Sizes are whole points, so the fraction goes into the resolution.
        constexpr int points = 9;
        // Comes to eight times the pixels, so sizes move in steps of an eighth: 30 gives 240, and
        // 30.3 gives 242, which is 30.25 pixels.
        const auto resolution = static_cast<unsigned>(std::lround(pixels * points_per_inch / points));
        if (resolution != resolution_) TTF_SetFontSizeDPI(drawing_.get(), points, resolution, resolution);
        resolution_ = resolution;
        return drawing_.get();
    }

private:
    double baseline_;
    Face measuring_, drawing_;
    unsigned resolution_ = 0;
};

struct Glyph {
    Font* font = nullptr;  // null: nothing to draw
    double advance = 0;    // in fractions of the size
};

// Adds one letter's alpha to the line. `pen` and `base` are pixels in the bitmap, and whatever
// falls outside it is cut off.
void stamp(Bitmap& line, TTF_Font* font, char32_t point, int pen, int base) {
    const Owned<SDL_Surface, SDL_FreeSurface> glyph{
        TTF_RenderGlyph32_Blended(font, point, {255, 255, 255, 255})};
    if (!glyph) return;

    int min_x = 0, max_y = 0;
    TTF_GlyphMetrics32(font, point, &min_x, nullptr, nullptr, &max_y, nullptr);
    // The glyph's surface starts at the pen and the font's ascent unless the ink reaches further,
    // and then at the ink. With a `min_x` of -2 and the pen at 10, its left edge belongs at 8.
    const int left = pen + std::min(min_x, 0), top = base - std::max(TTF_FontAscent(font), max_y);

    for (int y = std::max(-top, 0); y < std::min(glyph->h, line.height - top); ++y) {
        // The pitch counts bytes and may include padding, so a row is not simply the width.
        const auto* row =
            static_cast<const Uint32*>(glyph->pixels) + std::size_t(y) * glyph->pitch / sizeof(Uint32);
        for (int x = std::max(-left, 0); x < std::min(glyph->w, line.width - left); ++x) {
            std::uint8_t& alpha = line.at(left + x, top + y).a;
            // The surfaces of neighbours can overlap. Taking the larger alpha keeps the empty edge
            // of one letter from wiping out the ink of the last.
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

    /// Calls `place(font, point, pen)` for all that has ink, and returns the line's width. Both lengths are
    /// in fractions of the size.
    double set(std::string_view line, auto place) {
        double pen = 0;
        const Font* last_font = nullptr;
        char32_t last_point = 0;
        for (const char32_t point : code_points(line)) {
            const auto [font, advance] = glyph(point);
            // Kerning is known only within one font. A blank has no font, so none is applied on
            // either side of a space.
            if (font && font == last_font) pen += font->kerning(last_point, point);
            if (font) place(*font, point, pen);
            pen += advance;
            last_font = font;
            last_point = point;
        }
        return pen;
    }

private:
    Glyph glyph(char32_t point) {
        const auto [entry, is_new] = glyphs_.try_emplace(point);
        // Blanks are remembered too, so a character that neither font can draw is looked up only
        // once.
        if (is_new) entry->second = look_up(point);
        return entry->second;
    }

    // A font may claim a character and leave it blank, so only ink counts as having it.
    Glyph look_up(char32_t point) {
        // Collects the answer for a character without ink, such as a space: no font, but the first
        // advance above zero that a font gives. Control characters are skipped and keep an advance
        // of 0.
        Glyph blank;
        for (Font* font :
             is_japanese(point) ? std::array{&japanese_, &korean_} : std::array{&korean_, &japanese_}) {
            TTF_Font* const sized = font->for_measuring();
            if (point < ' ' || !TTF_GlyphIsProvided32(sized, point)) continue;
            int min_x = 0, max_x = 0, advance = 0;
            TTF_GlyphMetrics32(sized, point, &min_x, &max_x, nullptr, nullptr, &advance);
            const Glyph found{font, static_cast<double>(advance) / measuring_size};
            if (max_x > min_x) return found;
            if (blank.advance == 0) blank.advance = found.advance;
        }
        return blank;
    }

    // Has to stay ahead of the fonts: members are built in order and destroyed in reverse, so the
    // library starts before a face is opened and ends after the last is closed.
    Library library_;
    Font korean_, japanese_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

Typeface::Typeface(const engine::Files& files) : fonts_(std::make_unique<Fonts>(files)) {}

// Defined here because `unique_ptr` needs the complete `Fonts` to delete it.
Typeface::~Typeface() = default;

double Typeface::width(std::string_view line, double size) {
    return fonts_->set(line, [](Font&, char32_t, double) {}) * size;
}

Mosaic Typeface::render(std::string_view line, double size) {
    const engine::Vec2 box{width(line, size), size * line_spacing};
    // An empty line, or one too small to see, yields a mosaic without tiles.
    if (box.x < 1 || size < 1) return {};

    const int margin = static_cast<int>(std::ceil(size * overhang));
    // From a position in the line's box to a pixel of the bitmap, which begins one margin earlier.
    const auto inside = [margin](double position) {
        return margin + static_cast<int>(std::lround(position));
    };
    // White even where it is transparent, so that filtering at the edge of a letter mixes in no
    // dark colour.
    Bitmap bitmap{inside(box.x) + margin, inside(box.y) + margin, {255, 255, 255, 0}};
    fonts_->set(line, [&](Font& font, char32_t point, double pen) {
        stamp(bitmap, font.at_size(size), point, inside(pen * size), inside(size * font.baseline()));
    });

    // In fractions of the line's box, not of the bitmap: for a box 100 wide with a margin of 5,
    // the bitmap is 110 wide and runs from -0.05 to 1.05.
    const engine::Rect covers{-margin / box.x, -margin / box.y, bitmap.width / box.x, bitmap.height / box.y};
    return cut_into_tiles(bitmap, covers);
}

}  // namespace platform
