#pragma once

#include "monkey/outing.hpp"

namespace monkey {

/// In bytes. The heap in use is exact; under the address sanitizer neither figure means anything.
struct Memory {
    double heap = 0, resident = 0;

    static Memory now();
    /// After two seconds more of drawing: the renderer keeps what it no longer draws for a second and a half,
    /// and when the screen is drawn only now and then, that can be the pictures of runs long gone.
    static Memory settled(Outing& outing);
};

/// Draws the screen, and pauses a run once and draws it again, so that pictures, texts and the pause's still
/// of the screen take their share of memory.
void take_in(Outing& outing);

/// Plays that many runs blindly, each for `length` at the most, from the lobby through the result and back.
/// `look` is called in every run and on every result.
void play_runs(
    Outing& outing, int runs, Millis length, const std::function<void()>& look = [] {});

}  // namespace monkey
