#include "config.hpp"

#include <algorithm>

namespace zephra {

platform::Content content_for(const engine::Options& options) {
    constexpr double height = 320;
    constexpr int tallest_classic_iphone = 960;
    // The width of the older iPhones and the iPad: nothing is laid out for a narrower screen, which is
    // letterboxed to this.
    constexpr double narrowest = 480;
    // What the scenery covers: each layer lies twice side by side, of which 1334 units are on the screen
    // wherever it has scrolled to, and the sideways wipe covers 1318 at the moment that the theme changes
    // behind it. A wider screen shows the game between bars.
    constexpr double widest = 1318;
    const auto [across, down] = options.screen;
    // The screen is a window, which is not turned to landscape as a phone is: one taller than it is wide is
    // squarer than any layout, and shows the narrowest between bars.
    if (!options.model.starts_with("iP"))
        return {{std::clamp(height * across / down, narrowest, widest), height}};
    if (options.model.starts_with("iPad") || std::max(across, down) <= tallest_classic_iphone)
        return {{narrowest, height}};
    return {{568, height}, platform::Scaling::fill};
}

}  // namespace zephra
