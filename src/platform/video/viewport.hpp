#pragma once

#include "engine/core/geometry.hpp"

namespace platform {

enum class Scaling {
    letterbox,  ///< shows the whole content
    fill,       ///< fills the screen and crops the overflow
};

/// The game's own screen, in content units. It is fixed at start.
struct Content {
    engine::Vec2 size;
    Scaling scaling = Scaling::letterbox;
};

/// The content, scaled evenly and centred on a screen.
struct Viewport {
    double scale = 1;  ///< pixels a unit
    engine::Vec2 origin;

    Viewport() = default;
    Viewport(const Content& content, engine::Vec2 screen) {
        const double across = screen.x / content.size.x, down = screen.y / content.size.y;
        scale = content.scaling == Scaling::fill ? std::max(across, down) : std::min(across, down);
        origin = (screen - content.size * scale) / 2;
    }

    engine::Vec2 to_screen(engine::Vec2 point) const { return origin + point * scale; }
    engine::Vec2 to_content(engine::Vec2 pixel) const { return (pixel - origin) / scale; }
};

}  // namespace platform
