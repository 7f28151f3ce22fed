/*
 * Lays out and draws wrapped text, shrinking its font when it overflows its limits. Paragraph
 * holds the string, the wanted options and the result: a font size, and lines that view into the
 * string. A new string or size runs lay_out again, while colour and emboss are read only when
 * drawing and need no new layout. Line textures are made on first draw and go when the lines are
 * rebuilt.
 */
#include "engine/text/text.hpp"

#include "engine/display/display.hpp"
#include "engine/display/painter.hpp"
#include "engine/display/stage.hpp"
#include "engine/text/wrap.hpp"

namespace engine {
namespace {

// Shrinking goes by steps, so that the renderer meets few font sizes.
constexpr double shrink_step = 0.5;
// Shrinking stops once the size is at or below this, so it may end a little under: from 5.2 the
// last step gives 4.7.
constexpr double smallest_size = 5;
constexpr double emboss_depth = 1.0 / 14;  // of the font size

class Paragraph : public Content {
public:
    Paragraph(Graphics& graphics, std::string_view text, const TextOptions& options)
        : color(options.color), graphics_(graphics), options_(options), text_(text) {
        if (options.emboss) emboss.emplace();
        lay_out();
    }

    const std::string& text() const { return text_; }

    void set_text(std::string_view text) {
        // The same string keeps its lines and the textures that they already have.
        if (text == text_) return;
        text_ = text;
        lay_out();
    }

    void set_font_size(double size) {
        options_.size = size;
        lay_out();
    }

    void draw(Painter& painter) const override {
        if (emboss) {
            // Both copies go under the text itself. At size 14 the depth is 1, so the highlight
            // sits 0.5 above and the shadow 1 below.
            draw_lines(painter, -size_ * emboss_depth / 2, emboss->highlight);
            draw_lines(painter, size_ * emboss_depth, emboss->shadow);
        }
        draw_lines(painter, 0, color);
    }

    bool describe(Thing& thing) const override {
        thing.text = text_;
        return !text_.empty();
    }

    Color color;
    std::optional<Emboss> emboss;

private:
    // Changing text_ invalidates these views, so lay_out must run before the next draw.
    struct Line {
        std::string_view text;       // into text_
        mutable TexturePtr texture;  // asked for when it is first drawn
    };

    void lay_out() {
        // Starts over from the wanted size, so that a shorter string gets its full size back.
        size_ = options_.size;
        Vec2 extent = break_lines();
        while (overflows(extent) && size_ > smallest_size) {
            size_ -= shrink_step;
            extent = break_lines();
        }
        // A set width or height fixes that side of the box; an unset one follows the lines.
        box = Rect::centered({options_.width > 0 ? options_.width : extent.x,
                              options_.height > 0 ? options_.height : extent.y});
    }

    // Returns the size of the block of lines.
    Vec2 break_lines() {
        // Without a width everything fits, so only '\n' breaks the text.
        const auto fits = [&](std::string_view line) {
            return options_.width <= 0 || width(line) <= options_.width;
        };
        lines_.clear();
        Vec2 extent;
        for (const std::string_view line : wrap(text_, fits)) {
            lines_.push_back({line});
            // An empty line adds its height too, and so does an empty text, which wrap turns into
            // one empty line.
            extent = {std::max(extent.x, width(line)), extent.y + graphics_.line_height(size_)};
        }
        return extent;
    }

    // A single line may stand a little proud of a low box: shrinking it would gain nothing.
    bool overflows(Vec2 extent) const {
        return (options_.max_width > 0 && extent.x > options_.max_width) ||
               (options_.height > 0 && extent.y > options_.height && lines_.size() > 1);
    }

    double width(std::string_view line) const { return line.empty() ? 0 : graphics_.text_width(line, size_); }

    // The share of a line's spare room that lies to its left.
    double lean() const {
        // Gives 0, 0.5 or 1 for left, centre and right. The fallback relies on the values of
        // Anchor going from left to right in rows of three.
        return (options_.align ? static_cast<int>(*options_.align) : static_cast<int>(options_.anchor) % 3) /
               2.0;
    }

    void draw_lines(Painter& painter, double drop, Color ink) const {
        double y = box.y + drop;
        for (const Line& line : lines_) {
            if (!line.text.empty()) {
                // The colour is no part of the texture, so one texture serves the text, its
                // highlight and its shadow.
                if (!line.texture) line.texture = graphics_.text(line.text, size_);
                const Vec2 size = line.texture->size;
                painter.draw(line.texture, {box.x + (box.width - size.x) * lean(), y, size.x, size.y}, ink);
            }
            y += graphics_.line_height(size_);
        }
    }

    Graphics& graphics_;
    TextOptions options_;
    std::string text_;
    double size_ = 0;  // after shrinking
    std::vector<Line> lines_;
};

}  // namespace

Text Group::add_text(std::string_view text, const TextOptions& options) const {
    if (!data()) return {};
    return Text{
        add_node(*data(), std::make_shared<Paragraph>(data()->stage->graphics, text, options), options)};
}

std::string Text::text() const {
    const auto* paragraph = content_of<Paragraph>(*this);
    return paragraph ? paragraph->text() : std::string{};
}

Color Text::color() const {
    const auto* paragraph = content_of<Paragraph>(*this);
    return paragraph ? paragraph->color : Color{};
}

Text Text::set_text(std::string_view text) const {
    return change_content<Paragraph>(*this, [&](Paragraph& paragraph) { paragraph.set_text(text); });
}

Text Text::set_color(Color color) const {
    return change_content<Paragraph>(*this, [&](Paragraph& paragraph) { paragraph.color = color; });
}

Text Text::set_font_size(double size) const {
    return change_content<Paragraph>(*this, [&](Paragraph& paragraph) { paragraph.set_font_size(size); });
}

Text Text::set_emboss(Emboss emboss) const {
    return change_content<Paragraph>(*this, [&](Paragraph& paragraph) { paragraph.emboss = emboss; });
}

}  // namespace engine
