// The text in which stages are drawn. data/maps/README.md describes it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

inline constexpr int top_level = 30;  // the row above it is never spawned

struct Place {
    std::string file;
    int line = 0;
};

// Reads "file:line: what".
struct Fault : std::runtime_error {
    Fault(const Place& place, std::string_view what);
};

struct Row {
    Place place;
    int level = 0;
    std::string glyphs;  // in the order in which the runner meets them; may be shorter than the segment
};

struct Segment {
    Place place;
    std::string name;
    int columns = 0;
    std::vector<Row> rows;
};

struct Step {
    Place place;
    std::string segment;
};

struct StageSource {
    Place place;
    std::string name;
    std::vector<Step> steps;
};

// One file. Its stages are made of its own segments only.
struct Source {
    std::vector<Segment> segments;
    std::vector<StageSource> stages;

    // Throws when the file has no such segment.
    const Segment& segment_of(const Step& step) const;
};

// Throws the first fault. `file` serves only to name places.
Source parse_source(const std::string& file, std::string_view text);

}  // namespace maps
