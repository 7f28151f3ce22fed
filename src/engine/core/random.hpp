#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

// The same seed gives the same numbers with every compiler, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    // Both ends included. Throws std::invalid_argument when high is below low.
    int between(int low, int high);
    // From 0 up to, but never, 1.
    double fraction();

    // The list must not be empty.
    template <typename List>
    auto pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    template <typename List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[between(0, last)]);
        }
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace engine
