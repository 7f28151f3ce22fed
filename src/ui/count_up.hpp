// A number that rolls up to its target, digit by digit from the right.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/app.hpp"

namespace zephra {

// Every digit spins through nine steps and then locks, so a target of n digits takes 10 n steps.
class DigitRoll {
public:
    explicit DigitRoll(std::int64_t target) : target_(target) {}

    // Returns what to show next.
    std::string step();
    bool done() const { return done_; }

private:
    std::int64_t target_;
    std::int64_t shown_ = 0;
    std::int64_t place_ = 1;
    int spins_ = 0;
    bool done_ = false;
};

struct CountUp {
    double target = 0;
    std::optional<Effect> sound;  // on every second step
    std::string suffix;
    std::function<void()> on_done;
};

// The timer ends by itself.
engine::Timer effectCount(App& app, engine::Text label, CountUp count);

}  // namespace zephra
