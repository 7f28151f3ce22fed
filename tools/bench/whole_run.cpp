#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>

#include "bench/figures.hpp"
#include "bench/player.hpp"
#include "bench/stopwatch.hpp"

namespace bench {
namespace {

struct Sample {
    Cost cost;
    std::string stage;
};

using Samples = std::vector<Sample>;

// Drawing every frame of a run would take minutes. A stretch is drawn from each change of stage or runner,
// where the new pictures come, and then again at intervals.
constexpr int frames_a_round = 1200, frames_drawn = 180;

Figure longest_step(const Samples& samples) {
    const auto longest = [&](Millis Cost::*clock) {
        return std::ranges::max(samples, {}, [=](const Sample& sample) { return sample.cost.*clock; });
    };
    const Sample worst = longest(&Cost::own);
    return {"longest frame before drawing", worst.cost.own.count(), 4, "ms",
            fmt::format("on stage {}, of {} frames; most processor time {:.2f} ms, most wall time {:.2f} ms",
                        worst.stage, samples.size(), longest(&Cost::cpu).cost.cpu.count(),
                        longest(&Cost::wall).cost.wall.count())};
}

// An average over the run would hide a world that is too slow.
Figure slowest_second(const Samples& samples) {
    constexpr auto frames = static_cast<std::size_t>(engine::frames_per_second);
    Millis total{}, latest{}, slowest{};
    std::string stage;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        total += samples[index].cost.wall;
        latest += samples[index].cost.wall - (index < frames ? Millis{} : samples[index - frames].cost.wall);
        if (latest > slowest) std::tie(slowest, stage) = std::tie(latest, samples[index].stage);
    }
    const auto late = std::ranges::count_if(
        samples, [](const Sample& each) { return each.cost.wall > engine::frame_time; });
    return {"frame rate, slowest second",
            frames * (std::chrono::seconds{1} / slowest),
            60,
            "fps",
            fmt::format("on stage {}; a frame takes {:.2f} ms on average, {} of {} are late", stage,
                        total.count() / samples.size(), late, samples.size()),
            Figure::Bound::at_least};
}

// A second can keep its rate around one frame that stalls, which the player still sees as a jolt.
Figure longest_frame(const Samples& samples) {
    const Sample worst = std::ranges::max(samples, {}, [](const Sample& each) { return each.cost.wall; });
    return {"longest frame, drawing included", worst.cost.wall.count(), 25, "ms",
            fmt::format("on stage {}, of which {:.1f} ms of processor time", worst.stage,
                        worst.cost.cpu.count())};
}

double peak_mebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

}  // namespace

Figures measure_whole_run(const engine::Options& options) {
    Player player{options};
    const double in_the_lobby = peak_mebibytes();
    zephra::Game& game = player.game();
    const auto scene = [&] { return std::pair{game.state.current_stage, game.view_character}; };

    Samples steps, whole_frames;
    auto last_scene = scene();
    int beat = 0;
    bool was_drawn = true;
    player.play_whole_run([&] {
        const Stopwatch stopwatch;
        game.engine.step();
        steps.push_back({stopwatch.read(), game.state.current_stage});

        const bool changed = std::exchange(last_scene, scene()) != scene();
        beat = changed || !game.state.play ? 0 : (beat + 1) % frames_a_round;
        const bool is_drawn = beat < frames_drawn;
        if (is_drawn) player.draw();
        // The first frame of a stretch brings back tiles that in play would never have left.
        if (std::exchange(was_drawn, is_drawn) && is_drawn)
            whole_frames.push_back({stopwatch.read(), game.state.current_stage});
    });
    return {longest_step(steps),
            longest_frame(whole_frames),
            slowest_second(whole_frames),
            {"peak memory", peak_mebibytes(), 300, "MiB",
             fmt::format("{:.0f} MiB up to the lobby", in_the_lobby)}};
}

}  // namespace bench
