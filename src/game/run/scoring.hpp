// What a run is worth.
#pragma once

#include <cmath>

#include "app/balance.hpp"

namespace zephra {

// All four are whole numbers.
struct RunResult {
    double distance = 0;
    double score = 0;
    double level_bonus = 0;
    double total = 0;
};

constexpr double level_bonus_percent(int level) {
    return level * balance.scoreBonusLevelRate;
}

// A run score of 101 at a rate of 1.5 gives 151.5, cut to 151. With 250 metres and a level bonus
// of 10 percent, 401 * 10 / 100 = 40.1 is cut to 40, and the total is 441.
inline RunResult score_run(int run_score, double bonus_score_rate, int metres, int level) {
    const double distance = metres;
    const double score = std::floor(run_score * bonus_score_rate);
    const double level_bonus = std::floor((score + distance) * level_bonus_percent(level) / 100);
    return {distance, score, level_bonus, score + distance + level_bonus};
}

}  // namespace zephra
