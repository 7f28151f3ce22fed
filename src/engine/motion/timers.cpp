/*
 * Runs callbacks at their due times from a heap of appointments. Starting, resuming and repeating
 * all go through `schedule`, which gives the timer a fresh ticket; `fire_due` pops what is due and
 * fires it only if the ticket still matches. During a callback the clock's moment is the due time,
 * so that what it starts counts from there.
 */
#include "engine/motion/timers.hpp"

#include <algorithm>
#include <optional>
#include <tuple>

namespace engine {

struct TimerData : Pooled {
    Timers* owner = nullptr;
    Callback callback;
    Millis period{};
    // Negative for a timer without end, as only positive values are counted down.
    int calls_left = 0;
    Millis due{};
    std::uint64_t ticket = 0;    // of its one valid appointment
    std::optional<Millis> held;  // the time left, while it is paused
};

Timer::Timer(TimerData& data) : ref_(data) {}

void Timer::cancel() const {
    if (TimerData* timer = ref_.get()) timer->owner->pool_.release(*timer);
}

Millis Timer::pause() const {
    if (TimerData* timer = ref_.get()) {
        // On a timer already paused this answers the held time, so a second pause changes nothing.
        timer->held = time_left();
        // Tickets are counted from 1, so 0 matches no appointment and the one left behind is
        // skipped.
        timer->ticket = 0;
    }
    return time_left();
}

Millis Timer::resume() const {
    // Read before `held` is reset, because a paused timer's answer comes from there.
    const Millis left = time_left();
    if (paused()) {
        TimerData& timer = *ref_.get();
        timer.held.reset();
        timer.owner->schedule(timer, timer.owner->clock_.moment(), left);
    }
    return left;
}

Millis Timer::time_left() const {
    const TimerData* timer = ref_.get();
    if (!timer) return {};
    return timer->held.value_or(std::max(timer->due - timer->owner->clock_.moment(), Millis::zero()));
}

bool Timer::paused() const {
    return ref_.alive() && ref_.get()->held;
}

// Reversed, so that the heap's top is the earliest.
bool Timers::Appointment::operator<(const Appointment& other) const {
    return std::tie(other.due, other.ticket) < std::tie(due, ticket);
}

Timers::Timers(Clock& clock, Errors& errors) : clock_(clock), errors_(errors) {}

Timers::~Timers() = default;

Timer Timers::after(Millis delay, Callback callback) {
    return every(delay, std::move(callback), 1);
}

Timer Timers::every(Millis period, Callback callback, int count) {
    if (count == 0) return {};
    TimerData& timer = start(period, count);
    timer.callback = std::move(callback);
    return Timer{timer};
}

Timer Timers::every(Millis period, std::function<void(Tick)> callback, int count) {
    if (count == 0) return {};
    TimerData& timer = start(period, count);
    // The tick lives in the closure, which is why the lambda is mutable: the count lasts from call
    // to call, and the first call sees 1.
    timer.callback = [callback = std::move(callback), tick = Tick{Timer{timer}}]() mutable {
        ++tick.count;
        callback(tick);
    };
    return Timer{timer};
}

TimerData& Timers::start(Millis period, int count) {
    TimerData& timer = pool_.acquire();
    timer.owner = this;
    timer.period = period;
    timer.calls_left = count;
    schedule(timer, clock_.moment(), period);
    return timer;
}

void Timers::schedule(TimerData& timer, Millis from, Millis wait) {
    timer.ticket = ++last_ticket_;
    if (wait > Millis::zero()) {
        timer.due = from + wait;
        heap_.push_back({timer.due, timer.ticket, &timer});
        std::push_heap(heap_.begin(), heap_.end());
    } else {
        // Kept out of the heap, or a callback that books a wait of 0 ms would be popped again by
        // the same loop in `fire_due`, which might then never end.
        timer.due = clock_.now();
        next_frame_.push_back({timer.due, timer.ticket, &timer});
    }
}

void Timers::fire_due() {
    for (const Appointment& appointment : next_frame_) {
        heap_.push_back(appointment);
        std::push_heap(heap_.begin(), heap_.end());
    }
    next_frame_.clear();

    while (!heap_.empty() && clock_.reached(heap_.front().due)) {
        std::pop_heap(heap_.begin(), heap_.end());
        const Appointment appointment = heap_.back();
        heap_.pop_back();
        if (appointment.ticket == appointment.timer->ticket) fire(*appointment.timer);
    }
}

// The callback is borrowed and the next call booked first, so that it may pause or cancel its own timer.
void Timers::fire(TimerData& timer) {
    const Timer handle{timer};
    Callback callback = std::move(timer.callback);
    clock_.set_moment(timer.due);
    if (timer.calls_left > 0 && --timer.calls_left == 0) {
        pool_.release(timer);
    } else {
        // Counted from the due time, not from the frame: a 100 ms timer due at 200 and fired at
        // 210 is next due at 300.
        schedule(timer, timer.due, timer.period);
    }
    if (callback) errors_.guard(callback);
    clock_.set_moment(std::nullopt);
    // A timer that finished or was cancelled during the call does not get its callback back.
    if (handle) timer.callback = std::move(callback);
}

}  // namespace engine
