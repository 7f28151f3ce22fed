/*
 * Supplies the plain value types for positions, boxes and colours, which can also be used in
 * constant expressions. A rectangle is held as a corner and a size, so its far edges are worked
 * out on demand, and combining two rectangles goes through their edges and back. Sizes are neither
 * checked nor normalised: a negative one is kept, and empty() reports it.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// Everything is in content units. x grows to the right, y downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
};

// The point of an object that its x and y place, and about which it scales and turns.
enum class Anchor { top_left, top, top_right, left, center, right, bottom_left, bottom, bottom_right };

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect from_edges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }
    static constexpr Rect centered(Vec2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return at(Anchor::center); }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    constexpr Vec2 at(Anchor anchor) const {
        // Relies on the enumerators standing row by row, three to a row. Anchor::right is 5, so
        // column 2 and row 1: a 100 by 40 box at the origin gives (100, 20).
        const int cell = static_cast<int>(anchor);
        const int column = cell % 3, row = cell / 3;
        return {x + width * column / 2, y + height * row / 2};
    }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
    }
    // Boxes that lie apart give a negative size, which empty() catches: 0 to 10 with 20 to 30
    // gives left 20, right 10 and width -10.
    constexpr Rect intersection(const Rect& other) const {
        return from_edges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                          std::min(bottom(), other.bottom()));
    }
    // An empty rectangle still counts: uniting with a default one stretches the result to the
    // origin.
    constexpr Rect united(const Rect& other) const {
        return from_edges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                          std::max(bottom(), other.bottom()));
    }
};

// Straight alpha.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

enum class Blend { normal, add };

}  // namespace engine
