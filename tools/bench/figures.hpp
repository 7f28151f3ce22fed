// The measurements. Each plays the real game on fresh saves, and needs a display.
#pragma once

#include <string>
#include <vector>

#include "engine/options.hpp"

namespace bench {

struct Figure {
    enum class Bound { at_most, at_least };

    std::string name;
    double value = 0;
    double target = 0;
    std::string unit;
    std::string detail;
    Bound bound = Bound::at_most;

    bool is_met() const { return bound == Bound::at_most ? value <= target : value >= target; }
};

using Figures = std::vector<Figure>;

/// The game's own program from its launch, as seen on the display.
Figures measure_start_up(const engine::Options& options);
/// The longest frame, before drawing and with it, the frame rate and the peak memory of a run. The peak is
/// the process's, so nothing that takes more may come before it.
Figures measure_whole_run(const engine::Options& options);
/// The renderer against SDL alone, on the same frames.
Figures measure_drawing(const engine::Options& options);
/// A frame against the Box2D step within it, on the stage with the most live bodies.
Figures measure_frame_cost(const engine::Options& options);

}  // namespace bench
