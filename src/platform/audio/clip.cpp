#include "platform/audio/clip.hpp"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "platform/owned.hpp"

namespace platform {

Clip decode_clip(const std::filesystem::path& file) {
    SF_INFO info{};
    const Owned<SNDFILE, sf_close> sound{sf_open(file.c_str(), SFM_READ, &info)};
    Clip clip{info.channels, info.samplerate};

    // Read as floats and clamped here: a loud MP3 overshoots, and would wrap round as 16 bits.
    std::array<float, 8192> block;
    while (sound && info.channels <= 2) {
        const auto count = sf_read_float(sound.get(), block.data(), block.size());
        if (count <= 0) break;
        for (const float sample : std::span{block}.first(count)) {
            clip.samples.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
        }
    }
    if (clip.samples.empty()) throw std::runtime_error{"cannot decode the sound " + file.string()};
    return clip;
}

}  // namespace platform
