#pragma once

#include "engine/display/graphics.hpp"
#include "platform/video/mosaic.hpp"

namespace platform {

/// How a quad shows its texture.
struct Sighting {
    double scale = 1;   ///< pixels a unit
    bool whole = true;  ///< or only a part, such as one frame of a sheet
};

/// The platform's side of a texture: something that can produce its pixels whenever a renderer wants them.
struct Artwork : engine::Texture {
    bool lettering = false;  ///< laid on whole pixels, and may overhang its quad

    /// Good until the next call. A broken file throws once, with its name, and is empty from then on.
    virtual const Mosaic& mosaic(Sighting sighting) const = 0;
};

}  // namespace platform
