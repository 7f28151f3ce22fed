#pragma once

#include "engine/display/node.hpp"

namespace engine {

struct ShapeOptions {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    Color color = white;
    Anchor anchor = Anchor::center;
    double alpha = 1;
    double scale = 1;
    bool visible = true;
    double radius = 0;  // of the corners; half the side makes a circle
};

// A filled rectangle.
class Shape : public Node {
public:
    using Node::Node;

    Shape set_color(Color color) const;
};

}  // namespace engine
