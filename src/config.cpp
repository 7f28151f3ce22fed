#include "config.hpp"

#include <algorithm>

namespace zephra {

platform::Content content_for(const engine::Options& options) {
    constexpr double height = 320;
    constexpr int tallest_classic_iphone = 960;
    // The width of the older iPhones and the iPad: nothing is laid out for a narrower screen, which is
    // letterboxed to this.
    constexpr double narrowest = 480;
    const auto [short_side, long_side] = std::minmax(options.screen.width, options.screen.height);

    if (!options.model.starts_with("iP"))
        return {{std::max(narrowest, height * long_side / short_side), height}};
    if (options.model.starts_with("iPad") || long_side <= tallest_classic_iphone)
        return {{narrowest, height}};
    return {{568, height}, platform::Scaling::fill};
}

}  // namespace zephra
