#include "config.hpp"

#include <algorithm>

namespace zephra {

platform::Content content_for(const engine::Options& options) {
    constexpr double height = 320;
    constexpr int tallest_classic_iphone = 960;
    // The width of the older iPhones and the iPad: nothing is laid out for a narrower screen, which is
    // letterboxed to this.
    constexpr double narrowest = 480;
    const auto [across, down] = options.screen;
    // The screen is a window, which is not turned to landscape as a phone is: one taller than it is wide is
    // squarer than any layout, and shows the narrowest between bars.
    if (!options.model.starts_with("iP")) return {{std::max(narrowest, height * across / down), height}};
    if (options.model.starts_with("iPad") || std::max(across, down) <= tallest_classic_iphone)
        return {{narrowest, height}};
    return {{568, height}, platform::Scaling::fill};
}

}  // namespace zephra
