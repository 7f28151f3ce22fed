// The stages of a run laid end to end, as the autopilot sees them ahead.
//
// Progress is `travel`, in twelfths of a column: what one frame covers for each speed step. Things stand
// still at the x that they would have on the screen at travel 0, and the runner moves towards smaller x.
#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.hpp"
#include "game/scene/object_type.hpp"

namespace autopilot {

inline constexpr int column_travel = 12;

// Where the runner is after that much travel.
constexpr double runner_x(int travel) {
    return 407 - travel * 20.0 / column_travel;
}

enum class Role {
    platform,
    ball,
    wire,
    blade,
    obstacle,
    detour,  // a ride or the sky ball: the autopilot stays on foot
};

struct Thing {
    Role role{};
    zephra::ObjectType type{};
    engine::Rect core;  // a circle is a point with a radius
    double radius = 0;

    bool touches(const engine::Rect& box, double margin = 0) const;
};

struct Prize {
    double y = 0;
    double radius = 0;
    int worth = 0;
};

// It waits at the screen's edge, so `blade` is in the screen's coordinates.
struct Knife {
    int warns_at = 0;  // travel
    engine::Rect blade;
};

class Course {
public:
    // Begins with the floor on which every run starts.
    Course();

    // Adds a stage from its cell list.
    void append(const std::vector<int>& cells);

    // The travel at which that stage, from 0, spawns its first column. One past the last is the end.
    int start_of(int stage) const { return starts_.at(stage); }
    int end() const { return starts_.back(); }

    // All that the runner could touch at that travel.
    std::span<const Thing> things_at(int travel) const;
    // Those that are abreast of the runner in that column of travel.
    std::span<const Prize> prizes_in(int column) const;
    const std::vector<Knife>& knives() const { return knives_; }

private:
    void add_cell(int code, int column, int level);
    void add(const Thing& thing);

    std::vector<int> starts_{0};
    std::vector<std::vector<Thing>> things_;
    std::vector<std::vector<Prize>> prizes_;
    std::vector<Knife> knives_;
};

}  // namespace autopilot
