/*
 * Runs the measurements one after another on a virtual display, prints a line for each figure and
 * throws at the end if a target was missed.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <iostream>

#include "bench/figures.hpp"
#include "harness/virtual_display.hpp"
#include "platform/command_line.hpp"

namespace {

using namespace bench;

constexpr auto description =
    "Measures Zephra Ninja against its targets, in a window on an X server of its own with no graphics "
    "card.\n"
    "It takes a few minutes, wants an idle machine, and fails when a target is missed.";

// The position is the number that --only takes. The whole run stays ahead of drawing and frame
// cost, whose memory would otherwise count towards its peak.
constexpr std::array measurements{measure_start_up, measure_whole_run, measure_drawing, measure_frame_cost};

void print(const Figure& figure) {
    fmt::print("{:<6} {:<30} {:>7.2f} {:<4} {} {:<5} {}\n", figure.is_met() ? "met" : "MISSED", figure.name,
               figure.value, figure.unit, figure.bound == Figure::Bound::at_most ? "<=" : ">=", figure.target,
               figure.detail);
    // Shows each figure at once even when the output goes to a pipe, as the next may take minutes.
    std::fflush(stdout);
}

void measure(const engine::Options& options, std::optional<std::size_t> only) {
    const harness::VirtualDisplay display;
    setenv("ALSOFT_DRIVERS", "null", 1);    // decodes and mixes, but for nobody
    // Insertions into a failed stream do nothing, while print() writes through stdout and is not
    // affected.
    std::cout.setstate(std::ios::failbit);  // the game's console

    int missed = 0;
    for (std::size_t index = 0; index < measurements.size(); ++index) {
        // Without --only every measurement runs; with 1, just the whole run.
        if (only && index != only) continue;
        for (const Figure& figure : measurements[index](options)) {
            print(figure);
            missed += figure.is_met() ? 0 : 1;
        }
    }
    if (missed > 0) throw std::runtime_error{fmt::format("targets missed: {}", missed)};
}

}  // namespace

int main(int argc, char* argv[]) {
    std::optional<std::int64_t> only;
    return platform::run_program(
        {argv, argv + argc}, description, [&](const engine::Options& options) { measure(options, only); },
        {{"--only", "One measurement: 0 start-up, 1 whole run, 2 drawing, 3 frame cost",
          std::ssize(measurements) - 1, only}});
}
