/*
 * Turns one symbol of a source into an SVG document of its own for a given frame, language or
 * glyph. extract opens a page with the root's attributes and has a Writer put the symbol into it.
 * While writing, the Writer notes each id that is referred to, and write_definitions then adds
 * those elements, and what they refer to in turn. posed picks the attributes of the frame, and
 * set_caption replaces a text by its translated lines. Drawing::rendered later turns the document
 * into pixels.
 */
#include "baker/drawing.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <sstream>
#include <utility>

#include "baker/render.hpp"

namespace baker {
namespace {

// Kept as text because it stands in for an attribute, which is parsed after the lookup.
constexpr auto default_density = "3";
constexpr std::string_view frames_prefix = "data-frames-";
// In font sizes: from one line of a caption to the next, and from its baseline up to its middle.
constexpr double line_pitch = 1.15;
constexpr double middle_height = 0.35;

// The element's attributes in that frame, without its children.
Element posed(const Element& element, int frame) {
    Element pose{element.name, element.attributes};
    for (const auto& [name, list] : element.attributes) {
        if (!name.starts_with(frames_prefix)) continue;
        const std::vector<std::string> values = split(list, "|");
        // The list repeats when it is shorter than the animation: "a|b|c" shows b in frame 4,
        // since 4 % 3 = 1. Lists of different lengths can thus run side by side.
        pose.attributes[name.substr(frames_prefix.size())] = values[frame % values.size()];
        // Erasing from the copy leaves the loop over the element's own attributes undisturbed.
        pose.attributes.erase(name);
    }
    // An empty value takes the attribute away, so a frame can go without one that other frames
    // have.
    std::erase_if(pose.attributes, [](const auto& attribute) { return attribute.second.empty(); });
    return pose;
}

// Sets a caption's lines around the middle of the one line that was drawn, shrunk to its greatest width.
void set_caption(Element& text, const Language& language, const std::string& font_size) {
    const std::string key = text.get("data-caption");
    if (font_size.empty()) throw std::runtime_error(fmt::format("caption \"{}\" has no font-size", key));
    const std::vector<std::string> lines = language.lines(key);
    const double drawn_size = std::stod(font_size);
    double size = drawn_size;
    if (text.has("data-max-width")) {
        const double room = std::stod(text.get("data-max-width"));
        for (const auto& line : lines) size = std::min(size, room / text_width(line, language.font, 1));
    }
    // A text too long for its room is the translation's fault, and would otherwise only show as small print.
    if (text.has("data-least-size") && size < std::stod(text.get("data-least-size"))) {
        throw std::runtime_error(fmt::format("caption \"{}\" in {} shrinks to {:.1f}, below {}", key,
                                             language.locale, size, text.get("data-least-size")));
    }
    text.attributes["font-family"] = language.font;
    text.attributes["font-size"] = fmt::format("{:.2f}", size);
    // The first term keeps the middle in place when the text shrinks; the second lifts the block
    // by half its height. Two lines at y 100, shrunk from 40 to 20, start at 100 - 7 - 11.5 =
    // 81.5, and the second stands at 104.5.
    double y = std::stod(text.get("y", "0")) - (drawn_size - size) * middle_height -
               static_cast<double>(lines.size() - 1) * size * line_pitch / 2;
    for (const std::string& line : lines) {
        // posed left the children out, so these lines take the place of the text that was drawn.
        // The inner element has no name, which makes write treat it as plain text.
        text.children.push_back(
            {"tspan", {{"x", text.get("x", "0")}, {"y", fmt::format("{:.2f}", y)}}, {{.text = line}}});
        y += size * line_pitch;
    }
}

// Writes elements as one variant shows them, and then everything that they refer to.
class Writer {
public:
    // Keeps references to both arguments, so they have to outlive the writer.
    Writer(const Source& source, const Variant& variant) : source_(source), variant_(variant) {}

    void open(const Element& element, const std::string& font_size) {
        svg += "<" + element.name;
        for (const auto& [name, value] : element.attributes) {
            // Attributes for the baker stay out of the document, so a change to one of them alters
            // the result only through what it does. An element's own id is dropped too; id_
            // supplies it for definitions.
            if (name.starts_with("data-") || name == "id") continue;
            svg += fmt::format(" {}=\"{}\"", name, escaped(value));
            if (name == "href" && value.starts_with('#')) require(value.substr(1), font_size);
            require_urls(value, font_size);
        }
        // exchange empties id_, so the children of a definition do not get its id as well.
        if (!id_.empty()) svg += fmt::format(" id=\"{}\"", std::exchange(id_, {}));
        svg += ">";
    }

    void write(const Element& element, const std::string& inherited_font_size) {
        if (element.name.empty()) {
            svg += escaped(element.text);
            require_urls(element.text, inherited_font_size);
            return;
        }
        Element pose = posed(element, variant_.frame);
        // The size is handed down because a caption may inherit it from an element further out,
        // and set_caption needs the number.
        const std::string font_size = pose.get("font-size", inherited_font_size);
        if (element.has("data-glyph")) pose.children = {{.text = variant_.glyph}};
        if (pose.has("data-caption")) {
            if (!variant_.language) throw std::runtime_error("only a picture can hold a caption");
            set_caption(pose, *variant_.language, font_size);
            captioned = true;
        }
        open(pose, font_size);
        // Children set for a glyph or a caption win; otherwise those of the source are written, as
        // the pose carries none.
        for (const Element& child : (pose.children.empty() ? element : pose).children)
            write(child, font_size);
        svg += "</" + element.name + ">";
    }

    void write_definitions() {
        svg += "<defs>";
        // Styles come before the loop, since a url(#...) in their text can add to the pending ids.
        for (const Element* style : source_.styles) write(*style, {});
        // Writing a definition may append more ids. A deque keeps references to its elements valid
        // when it grows at the end, so id and font_size hold until the entry is popped after the
        // body.
        for (; !pending_.empty(); pending_.pop_front()) {
            const auto& [id, font_size] = pending_.front();
            id_ = id;
            write(*source_.ids.at(id), font_size);
        }
        svg += "</defs>";
    }

    std::string svg;
    bool captioned = false;

private:
    void require(const std::string& id, const std::string& font_size) {
        if (!source_.ids.contains(id)) throw std::runtime_error(fmt::format("nothing has id=\"{}\"", id));
        // An id is queued the first time it is asked for, so elements that refer to each other in
        // a circle still come to an end. The font size of that first use is the one its definition
        // inherits.
        if (required_.insert(id).second) pending_.emplace_back(id, font_size);
    }

    void require_urls(const std::string& text, const std::string& font_size) {
        constexpr std::string_view opening = "url(#";
        for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
            // Stepping past the opening yields the start of the id and keeps the next search from
            // finding the same place again.
            at += opening.size();
            require(text.substr(at, text.find(')', at) - at), font_size);
        }
    }

    const Source& source_;
    const Variant& variant_;
    std::set<std::string> required_;
    std::deque<std::pair<std::string, std::string>> pending_;  // an id, and the font size where it is used
    std::string id_;  // for the next element: only a definition keeps its id, so an overridden one loses it
};

// A locale may have a view box of its own.
std::string view_box(const Element& symbol, const Variant& variant) {
    const std::string usual = symbol.get("viewBox");
    return variant.language ? symbol.get("data-viewBox-" + variant.language->locale, usual) : usual;
}

Point view_size(std::string numbers) {
    std::ranges::replace(numbers, ',', ' ');
    // Numbers that are missing or unreadable leave the size at 0, which the check below refuses.
    // "0 0 40 30" and "0,0,40,30" both give 40 by 30.
    Point corner, size;
    std::istringstream(numbers) >> corner.x >> corner.y >> size.x >> size.y;
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("a symbol needs a viewBox with a size");
    return size;
}

}  // namespace

std::string escaped(std::string_view text) {
    std::string safe;
    for (const char letter : text) {
        if (letter == '<' || letter == '>' || letter == '&' || letter == '"') {
            // Character references by number: "<" becomes "&#60;".
            safe += fmt::format("&#{};", static_cast<int>(letter));
        } else {
            safe += letter;
        }
    }
    return safe;
}

Bitmap Drawing::rendered(double pixels_per_unit) const {
    const auto pixels = [&](double units) {
        // A tiny drawing still gets one pixel, as rounding to 0 would leave it without a bitmap to
        // draw on.
        return std::max(1, static_cast<int>(std::lround(units * pixels_per_unit)));
    };
    return render(svg, pixels(width), pixels(height));
}

Drawing extract(const Source& source, const Element& symbol, const Variant& variant) {
    const std::string box = view_box(symbol, variant);
    const Point size = view_size(box);
    Element page{"svg", source.root().attributes};
    // Only a default: a font-family on the root stays. The assignments below override what the
    // root says.
    page.attributes.try_emplace("font-family", latin_font);
    page.attributes["xmlns"] = "http://www.w3.org/2000/svg";
    page.attributes["viewBox"] = box;
    // rendered rounds width and height separately, so the proportions can be slightly off; "none"
    // stretches the picture over the whole bitmap instead of leaving a strip free.
    page.attributes["preserveAspectRatio"] = "none";
    page.attributes["width"] = page.attributes["height"] = "100%";

    Writer writer(source, variant);
    writer.open(page, {});
    writer.write({"g", symbol.attributes, symbol.children}, page.get("font-size"));
    // Has to come last, because the ids it writes out are gathered by the two calls before it.
    writer.write_definitions();
    return {.svg = writer.svg + "</svg>",
            .width = size.x,
            .height = size.y,
            .density = std::stod(symbol.get("data-density", page.get("data-density", default_density))),
            .captioned = writer.captioned};
}

}  // namespace baker
