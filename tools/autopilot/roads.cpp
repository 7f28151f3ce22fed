/*
 * Both searches step a `Forecast` frame by frame and store their answers under rounded moments.
 * The safe one runs ahead untapped and then looks backwards for enough good taps in a row; the
 * rich one adds up prizes column by column. Stored answers hold for one goal and one runner, so a
 * change of either needs a new object.
 */
#include "autopilot/roads.hpp"

#include <cmath>
#include <utility>

namespace autopilot {

namespace {

constexpr int fine_grain = 1;
constexpr int coarse_grain = column_travel;
constexpr int hopeless = -1'000'000'000;
// Keeps taps from being wasted: a prize worth 3 does not pay for one by itself, as a tie means no
// tap.
constexpr int tap_cost = 3;

// With a step of 5, remainders 0 to 4 mark the first frame in a column.
bool begins_column(const Moment& now) {
    return now.travel % column_travel < now.speed;
}

}  // namespace

bool SafeRoad::leads_on(const Moment& from, bool tap) {
    const auto next = forecast_.after(from, tap);
    return next && leads_on(*next);
}

// Runs on without a tap until that ends badly, then looks back for the latest window that works.
bool SafeRoad::leads_on(const Moment& from) {
    if (const auto found = known_.find(from.key(fine_grain)); found != known_.end()) return found->second;

    std::vector<Moment> trail;
    std::optional<bool> outcome;
    std::optional<Moment> now = from;
    for (; now; now = forecast_.after(*now, false)) {
        if (now->travel >= goal_) outcome = true;
        if (const auto found = known_.find(now->key(fine_grain)); found != known_.end())
            outcome = found->second;
        if (outcome) break;
        trail.push_back(*now);
    }

    const int fresh = static_cast<int>(trail.size());
    int last_good = fresh - 1;
    if (outcome != true) {
        // A window may run on past the first moment that is known to be too late for a whole one.
        for (; now && std::ssize(trail) < fresh + window_ - 1; now = forecast_.after(*now, false))
            trail.push_back(*now);
        last_good = static_cast<int>(trail.size()) - 1;
        // Counts back from the latest moment. With a window of 3 and taps that work at 7, 8 and 9
        // only, it stops at 7: moments up to 7 still have a whole window ahead, later ones do not.
        // Without any window it ends at -1.
        for (int in_a_row = 0; last_good >= 0; --last_good) {
            in_a_row = leads_on(trail[last_good], true) ? in_a_row + 1 : 0;
            if (in_a_row == window_) break;
        }
    }
    for (int index = 0; index < fresh; ++index) known_[trail[index].key(fine_grain)] = index <= last_good;
    return outcome == true || last_good >= 0;
}

bool RichRoad::wants_tap(const Moment& now) {
    return begins_column(now) && gain(now, true) > gain(now, false);
}

int RichRoad::best_from(const Moment& now) {
    if (now.travel >= goal_) return 0;
    const std::uint64_t key = now.key(coarse_grain);
    if (const auto found = known_.find(key); found != known_.end()) return found->second;
    const int best = std::max(gain(now, false), gain(now, true));
    return known_[key] = best;
}

int RichRoad::gain(Moment now, bool tap) {
    const engine::Rect& box = forecast_.physique.box;
    int gained = tap ? -tap_cost : 0;
    do {
        const auto next = forecast_.after(now, std::exchange(tap, false));
        if (!next) return hopeless;
        now = *next;
    } while (!begins_column(now));

    for (const Prize& prize : forecast_.course.prizes_in(now.travel / column_travel)) {
        const double apart = std::abs(prize.y - now.y - box.center().y);
        if (apart < box.height / 2 + prize.radius / 4) gained += prize.worth;
    }
    const int rest = best_from(now);
    // Passed on as it is, so that prizes on the way cannot make one dead end look better than
    // another.
    return rest == hopeless ? hopeless : gained + rest;
}

}  // namespace autopilot
