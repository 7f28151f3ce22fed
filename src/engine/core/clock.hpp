#pragma once

#include <cstdint>
#include <optional>

#include "engine/time.hpp"

namespace engine {

inline constexpr int frames_per_second = 60;
inline constexpr Millis frame_time{1000.0 / frames_per_second};

// Game time. It moves in whole frames only, and owes nothing to the wall clock.
class Clock {
public:
    std::int64_t frame() const { return frame_; }
    Millis now() const { return Millis{static_cast<double>(frame_) * 1000 / frames_per_second}; }

    // What new timers and tweens count from: the due time of the callback that is running, which may lie a
    // little before now(). This is why chains of them never drift.
    Millis moment() const { return moment_.value_or(now()); }

    bool reached(Millis time) const { return time <= now() + rounding; }

    void tick() { ++frame_; }
    void set_moment(std::optional<Millis> moment) { moment_ = moment; }

private:
    static constexpr Millis rounding{1e-4};

    std::int64_t frame_ = 0;
    std::optional<Millis> moment_;
};

}  // namespace engine
