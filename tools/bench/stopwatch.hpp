#pragma once

#include "engine/time.hpp"

namespace bench {

using engine::Millis;

/// What a piece of work cost the thread that did it.
struct Cost {
    Millis wall{};
    Millis cpu{};
    /// The wall time less the time spent queueing for a processor: what it would take on an idle machine,
    /// waits for the disk and for locks included.
    Millis own{};
};

Millis wall_clock();

/// The readings themselves take a few microseconds, which only `wall` leaves out.
class Stopwatch {
public:
    Stopwatch();
    Cost read() const;

private:
    Millis queued_, cpu_, wall_;
};

}  // namespace bench
