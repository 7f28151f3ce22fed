/*
 * Turns the stages' cell lists into things, prizes and knives that can be looked up by the
 * runner's travel. Appended stages continue where the last one ended, and their objects are
 * shifted left by their column. Things are filed under every column in which they could matter, so
 * a lookup reads one list instead of searching the course. Spans that were handed out do not
 * outlast the next `append`.
 */
#include "autopilot/course.hpp"

#include <cmath>
#include <optional>

#include "game/run/stage_map.hpp"
#include "map_baker/footprint.hpp"

namespace autopilot {

namespace {

using engine::Rect;
using zephra::BodyKind;
using zephra::cell_size;
using zephra::ObjectType;

constexpr double reach = 100;  // further than any runner's box or sensor
// Where the middle of the runner's box lies, measured from its x.
constexpr double box_middle = -15;
const Rect start_floor = Rect::from_edges(-320, 290, 550, 315);

std::optional<Role> role_of(const zephra::PoolSpec& spec) {
    using enum ObjectType;
    // Tested before the body's name, which could otherwise give these types another role.
    if (spec.type == tang3 || spec.type == item_fly || spec.type == item_dog || spec.type == item_tuttle)
        return Role::detour;
    switch (spec.name) {
        case BodyKind::platform: return Role::platform;
        case BodyKind::tang: return Role::ball;
        case BodyKind::line: return Role::wire;
        case BodyKind::enemy: return Role::blade;
        case BodyKind::huddle: return Role::obstacle;
        default: return std::nullopt;
    }
}

// Clocks come before all else.
int worth_of(ObjectType type) {
    using enum ObjectType;
    switch (type) {
        case clock: return 3000;
        case small_clock: return 900;
        case silver: return 2;
        case silver_y:
        case coin: return 4;
        case big_coin:
        case item_magnet:
        case item_x2: return 40;
        case emerald:
        case ruby:
        case sapphire:
        case diamond: return 80;
        default: return 0;
    }
}

// Smaller x means a later column. An x of 407 or more gives column 0.
int column_at(double x) {
    return std::max(0, static_cast<int>((runner_x(0) - x) / cell_size));
}

template <class Entry>
void file(std::vector<std::vector<Entry>>& columns, std::size_t column, const Entry& entry) {
    // Columns skipped on the way stay empty lists.
    if (columns.size() <= column) columns.resize(column + 1);
    columns[column].push_back(entry);
}

template <class Entry>
std::span<const Entry> filed(const std::vector<std::vector<Entry>>& columns, std::size_t column) {
    return column < columns.size() ? std::span{columns[column]} : std::span<const Entry>{};
}

}  // namespace

// Measures the gap between core and box on each axis, zero where they overlap, and compares by
// squares. A circle of radius 10 whose centre is 6 beside and 8 above the box just touches it, as
// 36 + 64 = 100. Radius plus margin must not be negative, since squaring would hide the sign.
bool Thing::touches(const Rect& box, double margin) const {
    const double dx = std::max({core.left() - box.right(), box.left() - core.right(), 0.0});
    const double dy = std::max({core.top() - box.bottom(), box.top() - core.bottom(), 0.0});
    return dx * dx + dy * dy <= (radius + margin) * (radius + margin);
}

Course::Course() {
    add({Role::platform, ObjectType::platform_center, start_floor});
}

void Course::append(const std::vector<int>& cells) {
    const int width = zephra::map_width(cells);
    const int first = end() / column_travel;
    for (int column = 0; column < width; ++column) {
        // Cells are read from the right end of a row, with level 1 in the last row. The first row
        // is not read.
        for (int level = 1; level < zephra::map_rows; ++level)
            add_cell(cells[(zephra::map_rows - level + 1) * width - 1 - column], first + column, level);
    }
    starts_.push_back(end() + width * column_travel);
}

void Course::add_cell(int code, int column, int level) {
    for (const zephra::CellObject& object : zephra::objects_of_cell(code)) {
        const zephra::PoolSpec& spec = maps::spec_of(object.type);
        const engine::Vec2 center = maps::center_of(object, level);
        Rect core{center.x + spec.shape.rect.x, center.y + spec.shape.rect.y, spec.shape.rect.width,
                  spec.shape.rect.height};
        // Handled before the shift below, because a knife keeps its screen position. Columns are
        // added in order, so `warns_at` never falls from one knife to the next, which the forecast
        // relies on.
        if (object.type == ObjectType::knife) {
            knives_.push_back({column * column_travel, core});
            continue;
        }
        core.x -= column * cell_size;
        if (const auto role = role_of(spec)) add({*role, object.type, core, spec.shape.radius});
        // Filed where the middle of the runner's box is level with it: a core.x of 392 belongs to
        // a runner at 407, column 0.
        if (const int worth = worth_of(object.type))
            file(prizes_, column_at(core.x - box_middle), Prize{core.y, spec.shape.radius, worth});
    }
}

// The runner comes from the right, so the right edge gives the first column and the left edge the
// last.
void Course::add(const Thing& thing) {
    const int last = column_at(thing.core.left() - reach);
    for (int column = column_at(thing.core.right() + reach); column <= last; ++column)
        file(things_, column, thing);
}

std::span<const Thing> Course::things_at(int travel) const {
    return filed(things_, travel / column_travel);
}

std::span<const Prize> Course::prizes_in(int column) const {
    return filed(prizes_, column);
}

}  // namespace autopilot
