#pragma once

#include <functional>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/pool.hpp"

namespace engine {

struct TimerData;

// A checked handle, null by default. Once the timer has finished or been cancelled every call does nothing.
// Dropping or overwriting the handle leaves the timer running.
class Timer {
public:
    Timer() = default;
    explicit Timer(TimerData& data);

    // Running or paused. Already false inside its last call.
    explicit operator bool() const { return ref_.alive(); }
    bool operator==(const Timer&) const = default;

    void cancel() const;
    // Both return the time left until the next call, or zero when there will be none.
    Millis pause() const;
    Millis resume() const;
    Millis time_left() const;
    bool paused() const;

private:
    Ref<TimerData> ref_;
};

// For a repeating callback that counts its calls or cancels itself.
struct Tick {
    Timer timer;
    int count = 0;  // from 1
};

// Timers fire in order of due time, then of starting, and never drift (see Clock::moment). A wait of 0 ms
// ends on the next frame.
class Timers {
public:
    static constexpr int forever = -1;

    Timers(Clock& clock, Errors& errors);
    ~Timers();

    Timer after(Millis delay, Callback callback);
    Timer next_frame(Callback callback) { return after(Millis::zero(), std::move(callback)); }
    Timer every(Millis period, Callback callback, int count = forever);
    Timer every(Millis period, std::function<void(Tick)> callback, int count = forever);

    std::size_t size() const { return pool_.size(); }
    void fire_due();

private:
    friend class Timer;

    // Pausing and cancelling leave their appointment in the heap, where it no longer matches its timer.
    struct Appointment {
        Millis due;
        std::uint64_t ticket;
        TimerData* timer;

        bool operator<(const Appointment& other) const;
    };

    TimerData& start(Millis period, int count);
    void schedule(TimerData& timer, Millis from, Millis wait);
    void fire(TimerData& timer);

    Clock& clock_;
    Errors& errors_;
    Pool<TimerData> pool_;
    std::vector<Appointment> heap_;
    std::vector<Appointment> next_frame_;  // waits of 0 ms, kept out of the heap until then
    std::uint64_t last_ticket_ = 0;
};

}  // namespace engine
