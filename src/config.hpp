#pragma once

#include "engine/options.hpp"

namespace zephra {

enum class Scaling {
    letterbox,  ///< shows the whole content
    fill,       ///< fills the screen and crops the overflow
};

/// The game's own screen, in content units, centred on the real one. It is fixed at start.
struct Content {
    double width, height;
    Scaling scaling;
};

Content content_for(const engine::Options& options);

}  // namespace zephra
