/*
 * Finds places for rectangles in a picture of fixed width and open height. pack hands the sizes to
 * first_fit one at a time, the tallest first. Each place found joins taken, so the next search
 * steers clear of it.
 */
#include "baker/atlas.hpp"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

namespace baker {
namespace {

// The highest free place, and of those the leftmost.
Rect first_fit(Rect place, int width, int gap, const std::vector<Rect>& taken) {
    // The highest free place lies either at the top edge or right under another one, so these rows
    // are enough. The lowest row is clear of all, so only the width can make the search fail.
    std::set<int> rows{gap};
    for (const Rect& other : taken) rows.insert(other.y + other.height + gap);
    const auto touches = [&](const Rect& other) {
        return place.x < other.x + other.width + gap && other.x < place.x + place.width + gap &&
               place.y < other.y + other.height + gap && other.y < place.y + place.height + gap;
    };
    for (const int row : rows) {
        place.y = row;
        for (place.x = gap; place.x + place.width + gap <= width;) {
            const auto obstacle = std::ranges::find_if(taken, touches);
            if (obstacle == taken.end()) return place;
            place.x = obstacle->x + obstacle->width + gap;
        }
    }
    throw std::runtime_error("a frame is wider than its atlas");
}

}  // namespace

std::vector<Rect> pack(std::vector<Rect> sizes, int width, int gap, std::vector<Rect> taken) {
    // Sorting references leaves sizes in the caller's order, while the loop writes the places
    // straight into it.
    std::vector<std::reference_wrapper<Rect>> tallest_first(sizes.begin(), sizes.end());
    std::ranges::stable_sort(tallest_first, std::greater{}, &Rect::height);
    for (Rect& place : tallest_first) {
        place = first_fit(place, width, gap, taken);
        taken.push_back(place);
    }
    return sizes;
}

}  // namespace baker
