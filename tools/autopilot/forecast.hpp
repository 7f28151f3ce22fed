// A small copy of the runner's physics, quick enough to try every tap. It only advises: the real game is what
// gets played, and a forecast that is wrong shows there as a hit or a fall.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "autopilot/course.hpp"

namespace autopilot {

struct Slide;

// The runner between two frames.
struct Moment {
    int travel = 0;
    double y = 0;
    double fall_speed = 0;
    int jumps = 0;
    int speed = 0;       // the step at which the world moves
    int next_speed = 0;  // the step that it takes after the coming frame
    int slows_in = 0;    // frames until a landing brings back the normal speed
    bool standing = false;
    bool on_spring = false;  // a ball or a wire acts only as the touch begins
    bool has_net = false;    // the cloud that comes after three seconds aloft

    const Slide* slide = nullptr;  // while on a wire, and just after
    int slide_frames = 0;

    int next_knife = 0;
    std::array<std::uint8_t, 8>
        knife_frames{};  // since each of the latest was warned of; 0 once it has passed

    // The same for moments that are alike to within `grain` units, frames and twelfths of a column.
    std::uint64_t key(int grain) const;
};

// What differs from one character to the next.
struct Physique {
    engine::Rect box;  // about the runner's position
    int most_jumps = 2;
};

struct Forecast {
    const Course& course;
    Physique physique;
    double margin = 0;  // kept from every hazard and edge

    bool may_tap(const Moment& now) const;
    // One frame on. Absent after a hit, a fall, or a brush with a platform whose outcome is in doubt.
    std::optional<Moment> after(Moment now, bool tap) const;
    // The same, come what may.
    Moment regardless(Moment now, bool tap) const;
};

}  // namespace autopilot
