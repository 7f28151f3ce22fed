/*
 * Rolls a label up to a number: a repeating timer owns a DigitRoll and shows what each step
 * returns, until the last digit locks.
 */
#include "ui/count_up.hpp"

#include <algorithm>
#include <utility>

#include "app/audio.hpp"

namespace zephra {

std::string DigitRoll::step() {
    if (spins_ < 9) {
        ++spins_;
        return std::to_string(shown_ += place_);
    }
    spins_ = 0;
    place_ *= 10;
    // With a target of 250 the locks show 0, then 50, then 250, where `place_` is 1000 and the
    // roll is done.
    shown_ = target_ % place_;
    done_ = place_ > target_;
    // The leading 1 keeps the zeros in front of the locked digits.
    return std::to_string(place_ + shown_).substr(1);
}

engine::Timer effectCount(App& app, engine::Text label, CountUp count) {
    label.set_text("0" + count.suffix);
    // The upper limit keeps `place_` within 64 bits: it ends at 10^16 at most.
    const DigitRoll start(static_cast<std::int64_t>(std::clamp(count.target, 0.0, 1e15)));
    return app.timers.every(30ms,
                            [&app, label, roll = start, job = std::move(count)](engine::Tick tick) mutable {
                                label.set_text(roll.step() + job.suffix);
                                if (job.sound && tick.count % 2 == 0) play_sound(app, *job.sound);
                                if (!roll.done()) return;
                                tick.timer.cancel();
                                if (job.on_done) job.on_done();
                            });
}

}  // namespace zephra
