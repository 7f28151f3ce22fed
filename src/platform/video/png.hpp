#pragma once

#include <filesystem>

#include "platform/video/bitmap.hpp"

// Each of these throws, naming the file, when it fails.
namespace platform {

/// The picture's size in content units, from its header alone: its pixels divided by its `density` chunk.
engine::Vec2 measure_png(const std::filesystem::path& file);
Bitmap load_png(const std::filesystem::path& file);
void save_png(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace platform
