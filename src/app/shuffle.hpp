// The shuffle of a run's stage order.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/app.hpp"

namespace zephra {

// Seeds the game's generator from the device clock first. That is on purpose: lists of one length shuffled
// in the same second get the same order, so a run meets the same stage number in every world.
template <class T>
void shuffle(App& app, std::vector<T>& list, std::chrono::seconds now) {
    std::string digits = std::to_string(now.count());
    std::ranges::reverse(digits);
    app.random.seed(std::stoul(digits.substr(0, 6)));
    for (T& element : list) std::swap(element, list[app.random.between(0, std::ssize(list) - 1)]);
}

}  // namespace zephra
