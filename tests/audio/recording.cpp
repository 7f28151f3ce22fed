/*
 * Decodes a sound file into one wave per channel and boils the waves down to single numbers that a
 * test can set limits on. The constructor fills `rate` and `channels`, and the measurements only
 * read them. The seam measurements first join the end of a wave to its beginning, so that the jump
 * of a loop becomes an ordinary stretch of samples.
 */
#include "audio/recording.hpp"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>

namespace zephra::test {
namespace {

using Wave = std::vector<float>;

// z1 and z2 carry the past from sample to sample, so a wave needs its own copy, fed in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        // Needs the old z2, so it comes before z2 is overwritten.
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

// The K-weighting of ITU-R BS.1770 at 44.1 kHz.
constexpr Biquad head_shelf{1.530841, -2.650980, 1.169079, -1.663655, 0.712595};
constexpr Biquad rumble_cut{1, -2, 1, -1.989170, 0.989199};

double dot(std::span<const float> a, std::span<const float> b) {
    // The 0.0 makes the sum a double; an int 0 would truncate every partial sum.
    return std::inner_product(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin(), 0.0);
}

double rms(std::span<const float> wave) {
    return std::sqrt(dot(wave, wave) / wave.size());
}

// The last and the first `reach` samples, as a loop plays them.
Wave around_seam(const Wave& wave, int reach) {
    Wave joined(wave.end() - reach, wave.end());
    joined.insert(joined.end(), wave.begin(), wave.begin() + reach);
    return joined;
}

// The size of the second difference: 0 along a straight line, 1 for 0, 0, 1. Under two samples the
// unsigned size would wrap.
Wave kinks(const Wave& wave) {
    Wave sizes(wave.size() - 2);
    for (std::size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = std::abs(wave[i] - 2 * wave[i + 1] + wave[i + 2]);
    return sizes;
}

}  // namespace

Recording::Recording(const std::string& path) {
    SndfileHandle file(ZEPHRA_RESOURCES "/" + path);
    if (file.error()) throw std::runtime_error(path + ": " + file.strError());
    rate = file.samplerate();
    Wave interleaved(file.frames() * file.channels());
    // Keeps only the samples that were really read.
    interleaved.resize(file.read(interleaved.data(), std::ssize(interleaved)));
    channels.resize(file.channels());
    for (std::size_t i = 0; i < interleaved.size(); ++i)
        channels[i % channels.size()].push_back(interleaved[i]);
}

double Recording::seconds() const {
    return static_cast<double>(channels[0].size()) / rate;
}

double Recording::peak() const {
    float highest = 0;
    for (const Wave& wave : channels) {
        for (float sample : wave) highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

double Recording::loudness() const {
    double energy = 0;
    for (const Wave& wave : channels) {
        Biquad shelf = head_shelf, cut = rumble_cut;
        for (float sample : wave) energy += std::pow(cut(shelf(sample)), 2);
    }
    // Channels add up instead of averaging: two equal ones read 3 dB above one. Silence gives
    // minus infinity.
    return -0.691 + 10 * std::log10(energy / channels[0].size());
}

double Recording::onset_seconds() const {
    const double audible = peak() * std::pow(10, -30 / 20.0);
    // The threshold is about 0.032 of the peak over all channels. If channel 0 never reaches it,
    // the result is the full length.
    const auto first = std::ranges::find_if(channels[0], [&](float s) { return std::abs(s) >= audible; });
    return static_cast<double>(first - channels[0].begin()) / rate;
}

double Recording::seam_level() const {
    // At 44.1 kHz, a window of 441 samples slides one by one over 4410.
    const std::size_t window = rate / 100;
    const Wave seam = around_seam(channels[0], rate / 20);
    double quietest = 1;
    for (std::size_t at = 0; at + window <= seam.size(); ++at) {
        quietest = std::min(quietest, rms(std::span(seam).subspan(at, window)));
    }
    return quietest / rms(channels[0]);
}

double Recording::seam_kink() const {
    double worst = 0;
    for (const Wave& wave : channels) {
        Wave all = kinks(wave);
        // Of 44098 kinks, 44 lie from here to the end. Needs at least 1000 kinks, or this is the
        // end itself.
        const auto usual = all.end() - std::ssize(all) / 1000;
        std::ranges::nth_element(all, usual);
        // Two samples from either side give just the two kinks that span the join.
        worst = std::max<double>(worst, std::ranges::max(kinks(around_seam(wave, 2))) / *usual);
    }
    return worst;
}

double Recording::likeness(const Recording& other) const {
    const auto opening = [](const Recording& sound) {
        return std::span(sound.channels[0])
            .first(std::min<std::size_t>(sound.channels[0].size(), sound.rate / 2));
    };
    const auto a = opening(*this), b = opening(other);
    // Dividing by both energies cancels the volume, and the absolute value makes an inverted wave
    // count as the same.
    return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

}  // namespace zephra::test
