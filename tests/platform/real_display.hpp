// What the tests of the real window share.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/video/bitmap.hpp"

namespace platform {

inline void shell(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

/// The pixels that a person would see differ, or -1 for pictures of different sizes.
inline int count_differences(const Bitmap& one, const Bitmap& other) {
    if (one.pixels.size() != other.pixels.size()) return -1;
    int count = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const engine::Color a = one.pixels[i], b = other.pixels[i];
        count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
    }
    return count;
}

}  // namespace platform
