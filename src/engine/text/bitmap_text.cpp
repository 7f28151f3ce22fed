/*
 * Draws a line of text from the glyph pictures of a charset. One walk over the string, lay_out,
 * serves both measuring and drawing, so the box and the drawn glyphs agree. A change of string
 * measures again at once, and each draw repeats the walk. The handle reaches the lettering through
 * its node's content, and text() gives an empty string when there is none.
 */
#include "engine/text/bitmap_text.hpp"

#include <stdexcept>

#include "engine/display/display.hpp"
#include "engine/display/painter.hpp"
#include "engine/display/stage.hpp"
#include "engine/text/charset.hpp"
#include "engine/text/utf8.hpp"

namespace engine {
namespace {

class Lettering : public Content {
public:
    Lettering(std::shared_ptr<const Charset> charset, double spacing)
        : charset_(std::move(charset)), spacing_(spacing) {}

    const std::string& text() const { return text_; }

    void set_text(std::string_view text) {
        text_ = text;
        // Measures with a callback that draws nothing. text_ must be set before this, as lay_out
        // reads it.
        box = Rect::centered({lay_out([](const Glyph&, double) {}), charset_->height});
    }

    void draw(Painter& painter) const override {
        const Vec2 atlas = charset_->atlas->size;
        lay_out([&](const Glyph& glyph, double pen) {
            const auto [x, y, width, height] = glyph.source;
            // Taking top away puts the band of the digits at the box's upper edge. The last
            // rectangle is the source as a share of the atlas: x 64 in an atlas 256 wide gives
            // 0.25.
            painter.draw(
                charset_->atlas,
                {box.x + pen + glyph.offset.x, box.y - charset_->top + glyph.offset.y, width, height}, white,
                {x / atlas.x, y / atlas.y, width / atlas.x, height / atlas.y});
        });
    }

    bool describe(Thing& thing) const override {
        thing.text = text_;
        return true;
    }

private:
    // Calls place(glyph, pen) for each character, and returns the line's width.
    template <typename Place>
    double lay_out(Place place) const {
        double pen = 0;
        char32_t previous = 0;
        for (std::string_view rest = text_; !rest.empty();) {
            const char32_t character = take_character(rest);
            const auto glyph = charset_->glyphs.find(character);
            // A character without a glyph leaves pen and previous alone, so its neighbours are
            // spaced and kerned as if they touched.
            if (glyph == charset_->glyphs.end()) continue;
            // Spacing goes between characters, not after the last: advances of 10 and 8 with
            // spacing 2 and no kerning put the second at 12 and return 20.
            if (previous != 0) pen += spacing_ + kerning(previous, character);
            place(glyph->second, pen);
            pen += glyph->second.advance;
            previous = character;
        }
        return pen;
    }

    double kerning(char32_t first, char32_t second) const {
        const auto pair = charset_->kerning.find({first, second});
        return pair == charset_->kerning.end() ? 0 : pair->second;
    }

    std::shared_ptr<const Charset> charset_;
    double spacing_;
    std::string text_;
};

}  // namespace

BitmapText Group::add_bitmap_text(std::string_view charset, std::string_view text,
                                  const BitmapTextOptions& options) const {
    if (!data()) return {};
    const auto& charsets = data()->stage->charsets;
    const auto found = charsets.find(charset);
    if (found == charsets.end())
        throw std::runtime_error("no charset is registered as " + std::string{charset});
    auto lettering = std::make_shared<Lettering>(found->second, options.spacing);
    // Set before the node is added, so that the node starts with a measured box.
    lettering->set_text(text);
    return BitmapText{add_node(*data(), std::move(lettering), options)};
}

std::string BitmapText::text() const {
    const auto* lettering = content_of<Lettering>(*this);
    return lettering ? lettering->text() : std::string{};
}

BitmapText BitmapText::set_text(std::string_view text) const {
    return change_content<Lettering>(*this, [&](Lettering& lettering) { lettering.set_text(text); });
}

}  // namespace engine
