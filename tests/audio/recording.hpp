// A baked sound file as the game's decoder delivers it, and the measurements that stand in for ears.
#pragma once

#include <string>
#include <vector>

namespace zephra::test {

struct Recording {
    // `path` is below the resources. Throws when the file cannot be decoded.
    explicit Recording(const std::string& path);

    double seconds() const;
    double peak() const;           // 1 is full scale
    double loudness() const;       // LUFS, ungated
    double onset_seconds() const;  // until the first sample within 30 dB of the peak

    // The RMS level of the quietest 10 ms within 50 ms of the loop's seam, over that of the whole.
    double seam_level() const;
    // The kink in the wave at the seam, over the sharpest that 999 of 1000 samples stay below.
    double seam_kink() const;

    // 1 for the same wave at any volume, near 0 for unrelated ones. Compares the first half second.
    double likeness(const Recording& other) const;

    int rate = 0;
    std::vector<std::vector<float>> channels;
};

}  // namespace zephra::test
