// The colours of the interface's texts.
#pragma once

#include "engine/core/geometry.hpp"

namespace zephra {

namespace color {

inline constexpr engine::Color yellow{255, 238, 0};
inline constexpr engine::Color dark_brown{75, 25, 0};
inline constexpr engine::Color orange{255, 138, 0};
inline constexpr engine::Color cyan{91, 240, 255};

}  // namespace color

}  // namespace zephra
