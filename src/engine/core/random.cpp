#include "engine/core/random.hpp"

#include <stdexcept>

namespace engine {

// SplitMix64: any seed is as good as any other, also the small consecutive ones that tests use.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::between(int low, int high) {
    if (high < low) throw std::invalid_argument("a random number was asked from an empty range");
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::fraction() {
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

}  // namespace engine
