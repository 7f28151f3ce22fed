#pragma once

#include <cstdint>

#include "engine/display/graphics.hpp"
#include "platform/video/bitmap.hpp"

namespace platform {

struct Rendition {
    Bitmap bitmap;
    /// Where the bitmap lies, in fractions of the artwork: empty margins are left out, and letters overhang.
    engine::Rect covers{0, 0, 1, 1};
    bool opaque = false;
};

/// The platform's side of a texture: something that can produce its pixels whenever a renderer wants them.
struct Artwork : engine::Texture {
    std::uint64_t serial = 0;  ///< unlike its address, never used again
    bool lettering = false;    ///< drawn anew for each scale, and laid on whole pixels

    /// `scale` is in pixels a unit. Throws, naming the file, when that is broken.
    virtual Rendition render(double scale) const = 0;
};

}  // namespace platform
