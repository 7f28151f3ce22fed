/*
 * Composes, applies and inverts flat affine maps, and finds the upright rectangle around a mapped
 * one. A point is first sent through `turn` and then shifted by `origin`; the product, the inverse
 * and the bounds all rest on those two steps.
 */
#pragma once

#include <array>

#include "engine/core/geometry.hpp"

namespace engine {

// An affine map: where it sends the two unit vectors and the origin.
struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    constexpr Vec2 turn(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + turn(point); }
    // The product applies `inner` first. Its axes are directions, so they are only turned; its
    // origin is a point, so it is shifted too.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.x_axis), turn(inner.y_axis), (*this)(inner.origin)};
    }

    constexpr double determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
    // The point that is sent to `point`. A map that flattens everything answers the origin.
    constexpr Vec2 undo(Vec2 point) const {
        if (determinant() == 0) return {};
        const Vec2 d = point - origin;
        // Cramer's rule. With axes {2, 0} and {0, 4} and origin {10, 10}, the point {14, 18} gives
        // d = {4, 8}, then {16, 16} / 8 = {2, 2}.
        return Vec2{d.x * y_axis.y - d.y * y_axis.x, d.y * x_axis.x - d.x * x_axis.y} / determinant();
    }

    constexpr std::array<Vec2, 4> corners(const Rect& rect) const {
        const Transform& map = *this;
        return {map({rect.left(), rect.top()}), map({rect.right(), rect.top()}),
                map({rect.right(), rect.bottom()}), map({rect.left(), rect.bottom()})};
    }
    constexpr Rect bounds(const Rect& rect) const { return enclose(corners(rect)); }

    static constexpr Rect enclose(const std::array<Vec2, 4>& points) {
        const auto [left, right] = std::minmax({points[0].x, points[1].x, points[2].x, points[3].x});
        const auto [top, bottom] = std::minmax({points[0].y, points[1].y, points[2].y, points[3].y});
        return Rect::from_edges(left, top, right, bottom);
    }
};

}  // namespace engine
