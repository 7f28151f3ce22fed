/*
 * Adds filled rectangles to a group; their content is a Fill, which holds the colour and corner
 * radius and hands its box to the painter.
 */
#include "engine/display/shape.hpp"

#include "engine/display/group.hpp"
#include "engine/display/painter.hpp"

namespace engine {
namespace {

struct Fill : Content {
    Color color;
    double radius = 0;

    void draw(Painter& painter) const override { painter.fill(box, color, radius); }
    void resize(Vec2 size) override { box = Rect::centered(size); }
};

}  // namespace

Shape Group::add_rect(const ShapeOptions& options) const {
    if (!data()) return {};
    auto fill = std::make_shared<Fill>();
    fill->color = options.color;
    fill->radius = options.radius;
    fill->resize({options.width, options.height});
    return Shape{add_node(*data(), std::move(fill), options)};
}

Shape Group::add_area(Rect area) const {
    // With alpha 0 the painter drops the quad, but the box can still be hit by touches. The
    // top_left anchor makes area.x and area.y the corner.
    constexpr Color clear{0, 0, 0, 0};
    return add_rect({area.x, area.y, area.width, area.height, clear, Anchor::top_left});
}

Shape Shape::set_color(Color color) const {
    return change_content<Fill>(*this, [&](Fill& fill) { fill.color = color; });
}

}  // namespace engine
