// Where the objects of a cell come to lie, at the moment their column is spawned.
#pragma once

#include "game/run/cell_codes.hpp"
#include "game/scene/pool_table.hpp"

namespace maps {

inline const zephra::PoolSpec& spec_of(zephra::ObjectType type) {
    return zephra::pool_table()[static_cast<std::size_t>(type)];
}

// The animated ones take their size from their sheets.
inline engine::Vec2 picture_size(const zephra::PoolSpec& spec) {
    if (spec.type == zephra::ObjectType::fire) return engine::Vec2{71, 111} * 0.85;
    if (spec.type == zephra::ObjectType::big_coin) return {60, 60};
    return spec.size;
}

inline engine::Vec2 center_of(const zephra::CellObject& object, int level) {
    using enum zephra::Look;
    const zephra::PoolSpec& spec = spec_of(object.type);
    const engine::Vec2 point{object.dx, object.y(level)};
    if (spec.look == gem || spec.look == shuriken || spec.type == zephra::ObjectType::big_coin) return point;
    // A clock is placed by the corner of its glow.
    if (spec.look == clock) return point - engine::Vec2{60, 60};
    if (spec.look == small_clock) return point - engine::Vec2{30, 30};
    return point - picture_size(spec) / 2;
}

inline engine::Rect picture_of(const zephra::CellObject& object, int level) {
    const engine::Vec2 size = picture_size(spec_of(object.type));
    const engine::Vec2 corner = center_of(object, level) - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace maps
