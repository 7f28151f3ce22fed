// The two searches over forecasts. Each remembers what it has worked out, so it may be asked on every frame.
#pragma once

#include <unordered_map>

#include "autopilot/forecast.hpp"

namespace autopilot {

// Ways through for a player whose every tap may come on any of `window` frames in a row.
class SafeRoad {
public:
    SafeRoad(const Forecast& forecast, int goal, int window)
        : forecast_(forecast), goal_(goal), window_(window) {}

    bool leads_on(const Moment& from);
    // The same, asked of the next moment.
    bool leads_on(const Moment& from, bool tap);

private:
    Forecast forecast_;
    int goal_, window_;
    std::unordered_map<std::uint64_t, bool> known_;
};

// The way that gathers the most, for a player who taps only as a column begins.
class RichRoad {
public:
    RichRoad(const Forecast& forecast, int goal) : forecast_(forecast), goal_(goal) {}

    bool wants_tap(const Moment& now);

private:
    int best_from(const Moment& now);
    int gain(Moment now, bool tap);

    Forecast forecast_;
    int goal_;
    std::unordered_map<std::uint64_t, int> known_;
};

}  // namespace autopilot
