#pragma once

#include <string>
#include <string_view>

#include "engine/display/node.hpp"

namespace engine {

struct BitmapTextOptions {
    double x = 0;
    double y = 0;
    Anchor anchor = Anchor::center;
    double alpha = 1;
    double scale = 1;
    bool visible = true;
    double spacing = 2;  // added between characters
};

// One line in a charset of Display::register_charset; characters that it lacks are left out. The line is as
// high as the charset's digits, and keeps its anchor when its string changes.
class BitmapText : public Node {
public:
    using Node::Node;

    std::string text() const;
    BitmapText set_text(std::string_view text) const;
};

}  // namespace engine
