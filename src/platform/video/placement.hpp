#pragma once

#include <cmath>

#include "engine/display/graphics.hpp"
#include "platform/video/viewport.hpp"

namespace platform {

/// Where the points of a quad's texture, given in fractions of it, land on the screen.
class Placement {
public:
    Placement(const engine::Quad& quad, const Viewport& viewport)
        : across_((quad.corners[1] - quad.corners[0]) * viewport.scale / quad.source.width),
          down_((quad.corners[3] - quad.corners[0]) * viewport.scale / quad.source.height),
          origin_(viewport.to_screen(quad.corners[0]) - across_ * quad.source.x - down_ * quad.source.y) {}

    engine::Vec2 at(engine::Vec2 point) const { return origin_ + across_ * point.x + down_ * point.y; }

    engine::Rect bounds(const engine::Rect& part) const {
        const engine::Vec2 across = across_ * part.width, down = down_ * part.height;
        const engine::Vec2 size{std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
        const engine::Vec2 corner = at(part.center()) - size / 2;
        return {corner.x, corner.y, size.x, size.y};
    }

    /// Pixels a unit for a texture of that size, along the side that is stretched more.
    double scale(engine::Vec2 size) const {
        return std::max(std::hypot(across_.x, across_.y) / size.x, std::hypot(down_.x, down_.y) / size.y);
    }

    void snap_to_pixels() { origin_ = {std::round(origin_.x), std::round(origin_.y)}; }

private:
    engine::Vec2 across_, down_, origin_;
};

}  // namespace platform
