#pragma once

#include "monkey/outing.hpp"

namespace monkey {

/// In bytes. The heap in use is exact; under the address sanitizer neither figure means anything.
struct Memory {
    double heap = 0, resident = 0;

    static Memory now();
};

/// Plays that many runs blindly, each for `length` at the most, from the lobby through the result and back.
/// `look` is called in every run and on every result.
void play_runs(
    Outing& outing, int runs, Millis length, const std::function<void()>& look = [] {});

}  // namespace monkey
