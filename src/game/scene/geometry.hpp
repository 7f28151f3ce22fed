// Places that the whole world agrees on.
#pragma once

#include "engine/core/geometry.hpp"

namespace zephra {

// Above all that the camera can show, even with the runner thrown to its highest.
inline constexpr double world_top = -900;

// Where run objects wait for their turn, and where rides and effects do.
inline constexpr engine::Vec2 pool_parking{-500, -500};
inline constexpr engine::Vec2 cast_parking{-160, -720};

// Of the labels that follow the runner up and down.
inline constexpr double runner_labels_x = 400;

}  // namespace zephra
