#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/node.hpp"

namespace engine {

enum class Align { left, center, right };

// The text is repeated in these colours, a little above and a little below itself.
struct Emboss {
    Color highlight{255, 255, 255, 60};
    Color shadow{0, 0, 0, 170};
};

struct TextOptions {
    double x = 0;
    double y = 0;
    double size = 14;
    Color color = white;
    Anchor anchor = Anchor::center;
    double width = 0;            // makes a box in which the lines wrap
    double height = 0;           // of the box: lines start at its top, and the font shrinks until they fit
    std::optional<Align> align;  // of the lines; by default to the anchor's side
    bool emboss = false;
    double max_width = 0;  // without a box: the font shrinks until the text is no wider
    double alpha = 1;
    double scale = 1;
    bool visible = true;
};

// UTF-8 in the interface font; '\n' breaks a line. It keeps its anchor when its string changes.
class Text : public Node {
public:
    using Node::Node;

    std::string text() const;
    Color color() const;
    Text set_text(std::string_view text) const;
    Text set_color(Color color) const;
    Text set_font_size(double size) const;
    Text set_emboss(Emboss emboss) const;
};

}  // namespace engine
