#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

/// A decoded sound, without the encoder's padding, so that it loops with no gap.
struct Clip {
    int channels = 1;
    int rate = 0;
    std::vector<std::int16_t> samples;  ///< interleaved
};

/// Throws, naming the file, unless it is a mono or stereo sound.
Clip decode_clip(const std::filesystem::path& file);

}  // namespace platform
