#pragma once

#include <string>

#include "engine/display/node.hpp"

namespace engine {

struct ImageOptions {
    double x = 0;
    double y = 0;
    double width = 0;  // with neither given, the picture's own size; with one, its own proportions
    double height = 0;
    Anchor anchor = Anchor::center;
    double alpha = 1;
    double scale = 1;
    bool visible = true;
    Blend blend = Blend::normal;
    double slice = 0;  // nine-slice: a border this wide keeps its shape, and only the middle stretches
};

class Image : public Node {
public:
    using Node::Node;

    std::string path() const;
    // Shows another picture at the same size.
    Image set_picture(const std::string& path) const;
};

}  // namespace engine
