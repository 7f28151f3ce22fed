#pragma once

#include "engine/options.hpp"
#include "platform/video/viewport.hpp"

namespace zephra {

constexpr auto game_title = "Zephra Ninja";
constexpr auto game_icon = "images/icon.png";

/// Always 320 units high; the width and the scaling follow the device's class.
platform::Content content_for(const engine::Options& options);

}  // namespace zephra
