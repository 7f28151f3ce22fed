/*
 * Reads the thread's wall, processor and queueing clocks, and works out from their differences
 * what a piece of work cost.
 */
#include "bench/stopwatch.hpp"

#include <algorithm>
#include <ctime>
#include <fstream>

namespace bench {
namespace {

using std::chrono::nanoseconds;

Millis cpu_clock() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds{time.tv_sec} + nanoseconds{time.tv_nsec};
}

/// Stands at 0 where the kernel keeps no such count.
Millis queue_clock() {
    nanoseconds::rep running = 0, queued = 0;
    std::ifstream{"/proc/thread-self/schedstat"} >> running >> queued;
    return nanoseconds{queued};
}

}  // namespace

Millis wall_clock() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

Stopwatch::Stopwatch() : queued_(queue_clock()), cpu_(cpu_clock()), wall_(wall_clock()) {}

Cost Stopwatch::read() const {
    const Millis wall = wall_clock() - wall_, cpu = cpu_clock() - cpu_, queued = queue_clock() - queued_;
    // With 10 ms of wall time, 3 queued and 6 on the processor, own is 7. The processor time is
    // the lower bound, so 8 there would give 8.
    return {wall, cpu, std::max(wall - queued, std::min(wall, cpu))};
}

}  // namespace bench
