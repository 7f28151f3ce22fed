#include "game/run/star_count.hpp"

#include <algorithm>
#include <cstdint>

#include "app/text.hpp"

namespace zephra {

StarCount count_stars(const UserInfo& user, std::chrono::seconds now) {
    // A damaged or edited save may hold a debt of bought stars; it counts as none and takes no refilling one.
    const std::int64_t bought = std::max(user.plus_star, 0);
    const std::int64_t elapsed = now.count() - user.start_time;
    if (user.start_time == 0 || elapsed >= std::int64_t{user.use_star} * seconds_per_star) {
        return {.stars = to_count(static_cast<double>(full_stars + bought)), .all_back = true};
    }
    // Rounded down also when the clock has been set back and `elapsed` is negative. Such a clock takes
    // refilling stars away, as a guard against winding it forward and back, but never more than the player
    // has of them: bought stars were paid for and stay.
    const std::int64_t into_period = (elapsed % seconds_per_star + seconds_per_star) % seconds_per_star;
    const std::int64_t periods = (elapsed - into_period) / seconds_per_star;
    const std::int64_t refilling = std::max<std::int64_t>(periods + full_stars - user.use_star, 0);
    return {.stars = to_count(static_cast<double>(refilling + bought)),
            .next_in = seconds_per_star - static_cast<int>(into_period)};
}

std::chrono::seconds time_until_full(const StarCount& count) {
    const std::int64_t after_the_next = full_stars - count.stars - 1;
    return std::chrono::seconds{count.next_in + after_the_next * seconds_per_star};
}

}  // namespace zephra
