// The arithmetic of stars. Their count is never stored: it follows from the player row and the time.
#pragma once

#include <chrono>

#include "app/storage/user_info.hpp"

namespace zephra {

inline constexpr int full_stars = 5;
inline constexpr int seconds_per_star = 600;

struct StarCount {
    int stars = 0;                   // only the bought ones when the device clock has been set far back
    int next_in = seconds_per_star;  // seconds, from 1
    bool all_back = false;           // no spent star is missing, so the refill clock starts anew
};

StarCount count_stars(const UserInfo& user, std::chrono::seconds now);

std::chrono::seconds time_until_full(const StarCount& count);

}  // namespace zephra
