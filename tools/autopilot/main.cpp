/*
 * Checks that the maps have not changed since their bake, then plays the game through a harness
 * and prints one of three reports, or keeps pictures. The stage report plays a stage greedily for
 * its figures, then by the safe road with late and with early taps for its narrowest window.
 * Mishaps and windows that are too narrow gather in one string of faults, and an empty string
 * means that the stage passed. That verdict becomes the exit status; the other two reports only
 * print.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "autopilot/bake_age.hpp"
#include "autopilot/career.hpp"
#include "autopilot/trial.hpp"

namespace {

using namespace autopilot;
using zephra::balance;

// In frames. The search for the tightest window starts here, so a stage that leaves more is still
// reported as 15. It has to stay above what `fair_window` asks for, or a leg that was never filled
// in could be called unfair.
constexpr int widest_window = 15;

constexpr int frames_between_shots = 120;

// Gives the trial a harness of its own, which is gone once the legs are returned.
std::vector<Leg> try_out(const std::filesystem::path& resources, const Trial& trial) {
    harness::Harness harness;
    harness.setup.options.resources = resources;
    return play(harness, trial);
}

// Plays a stage into the next as the greedy player does, and keeps a picture of the screen every two seconds.
void photograph_stage(const std::filesystem::path& resources, int world, int number,
                      const std::filesystem::path& folder) {
    harness::Harness harness;
    harness.setup.options.resources = resources;
    Trial trial{.route = stage_and_next(world, number), .endless_time = true};
    int frame = 0;
    // Holds references to locals of this function, which is enough because `play` returns before
    // they go.
    trial.after_each_frame = [&] {
        if (++frame % frames_between_shots != 0) return;
        const zephra::Game& game = harness.game();
        harness.shot(folder / fmt::format("level{}-{:04}.png", game.state.current_stage, game.map_column));
    };
    play(harness, trial);
}

// Empty when no leg had a mishap, which `report_stage` relies on for its verdict. Mishaps at
// columns 140 and 310 of one leg read "hurt in ... at 140, 310".
std::string mishaps_of(const std::vector<Leg>& legs, std::string_view style) {
    std::string text;
    for (const Leg& leg : legs) {
        if (!leg.mishaps.empty())
            text += fmt::format("  {}: hurt in {} at {}", style, leg.stage, fmt::join(leg.mishaps, ", "));
    }
    return text;
}

// The leg with the narrowest window that the safe road leaves, played at both of its edges.
Leg measure_window(const std::filesystem::path& resources, Trial trial, std::string& faults) {
    // Only a strictly narrower leg replaces this one, so on a tie the first found stays. If none
    // is narrower, the stage name stays empty and the window 15.
    Leg tightest{.narrowest_window = widest_window};
    for (const Style style : {Style::late, Style::early}) {
        trial.style = style;
        // The early pass aims for what the late pass had to make do with. If late taps got down to
        // 6 frames, early ones are placed in windows of 6, and count only where even that is too
        // much. At least 1 is asked for, since with 0 the pilot would skip the safe road and
        // scrape through everywhere.
        trial.window = std::max(1, tightest.narrowest_window);
        const std::vector<Leg> legs = try_out(resources, trial);
        for (const Leg& leg : legs) {
            if (leg.narrowest_window < tightest.narrowest_window) tightest = leg;
        }
        faults += mishaps_of(legs, style == Style::late ? "late" : "early");
    }
    return tightest;
}

// True when it is passable and fair.
bool report_stage(const std::filesystem::path& resources, int world, int number) {
    const Trial trial{.route = stage_and_next(world, number), .endless_time = true};
    // The greedy run supplies the printed seconds, gold, score and clock. The window comes from
    // the two safe passes below, which work on their own copy of the trial.
    const std::vector<Leg> legs = try_out(resources, trial);
    std::string faults = mishaps_of(legs, "greedy");
    const Leg tightest = measure_window(resources, trial, faults);
    const int window = tightest.narrowest_window;
    // The tightest leg may be the stage that follows, since its first columns are played for the
    // join. It is held to the measure of this world all the same.
    if (window < fair_window(world))
        faults += fmt::format("  unfair in {} at {}", tightest.stage, tightest.narrowest_at);

    const Leg& leg = legs.front();
    // Only a stage that follows another is greeted with a clock, and here each comes first.
    const double greeting = world == 1 ? 0 : balance.bigClockBonusTime;
    // The window is printed as time: at 60 frames a second, 9 frames are 150 ms.
    fmt::print("{:5} {:7.1f} {:5} {:6} {:+6.1f} {:4.0f} ms{}\n", leg.stage, leg.seconds, leg.gold, leg.score,
               leg.clock + greeting, (window * engine::frame_time).count(), faults);
    return faults.empty();
}

bool report_stages(const std::filesystem::path& resources, const std::vector<std::string>& names,
                   const std::filesystem::path& shots) {
    if (shots.empty()) fmt::print("stage seconds  gold  score  clock  window\n");
    bool sound = true;
    // Worlds and stage numbers count from 1, the table of set sizes from 0.
    for (int world = 1; world <= std::ssize(balance.stageSetForLevels); ++world) {
        for (int number = 1; number <= balance.stageSetForLevels[world - 1]; ++number) {
            const std::string name = "level" + zephra::Stage::world(world, number).name;
            // A prefix is enough, so `level3` asks for level3_1, level3_2 and the rest of that
            // world.
            const auto asks_for_it = [&](const std::string& asked) { return name.starts_with(asked); };
            if (!names.empty() && std::ranges::none_of(names, asks_for_it)) continue;
            if (shots.empty()) {
                // `&=` does not short-circuit as `&&` would, so the stages after a failed one are
                // still played and printed.
                sound &= report_stage(resources, world, number);
            } else {
                photograph_stage(resources, world, number, shots);
            }
        }
    }
    return sound;
}

void report_runs(const std::filesystem::path& resources) {
    for (const Player player : {Player{}, Player{zephra::Character::vivo, true}}) {
        for (int number = 1; number <= balance.stageSetForLevels.front(); ++number) {
            // Without endless time the clock runs as in the game, so a run may end before its
            // route does and then prints fewer legs.
            const std::vector<Leg> legs =
                try_out(resources, {.route = whole_route(number), .player = player});
            fmt::print("{:8}", player.upgraded ? "upgraded" : "new");
            for (const Leg& leg : legs)
                fmt::print("  {}: {:2.0f} ({:+.0f} in {:.0f} s)", leg.stage, leg.time_left, leg.clock,
                           leg.seconds);
            fmt::print("{}\n", mishaps_of(legs, "greedy"));
        }
    }
}

void report_first_runs(const std::filesystem::path& resources, int runs) {
    for (const Hand hand : {Hand::steady, Hand::clumsy}) {
        // One harness serves all the runs of a hand, and the next hand gets a new one.
        harness::Harness harness;
        harness.setup.options.resources = resources;
        const bool clumsy = hand == Hand::clumsy;
        fmt::print("{}\n", clumsy ? "clumsy" : "steady");
        for (int run = 1; const Milestone& milestone : play_first_runs(harness, runs, hand)) {
            int gold = 0;
            for (const Leg& leg : milestone.legs) gold += leg.gold;
            fmt::print("  run {:2}: {:5.0f} m {:6} points {:5} gold  {:3} gems  claimed: {}{}\n", run++,
                       milestone.distance, milestone.score, gold, milestone.gems,
                       fmt::join(milestone.claimed, ", "),
                       mishaps_of(milestone.legs, clumsy ? "clumsy" : "greedy"));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Taken from the path by which the program was called. A bare name has no parent, which leaves
    // `resources` in the working directory.
    std::filesystem::path resources = std::filesystem::path(argv[0]).parent_path() / "resources";
    std::filesystem::path sources = std::filesystem::path{ZEPHRA_SOURCES} / "data/maps";
    std::vector<std::string> names;
    std::filesystem::path shots;
    bool runs = false;
    int first_runs = 0;
    CLI::App app("Plays the stages of Zephra Ninja by taps alone, and prints what each takes and gives.");
    app.add_option("stages", names, "Such as level3_2, or level3 for a whole world; all of them by default");
    app.add_option("--resources", resources, "The resources folder")->check(CLI::ExistingDirectory);
    app.add_option("--sources", sources, "The stages' .map files, which must not be newer than their bake")
        ->capture_default_str();
    app.add_flag(
        "--runs", runs,
        "Play whole runs instead, and print after each stage the time left, and what it gained and took");
    app.add_option("--shots", shots, "Only play the stages, and keep pictures of the screen in that folder")
        ->check(CLI::ExistingDirectory);
    app.add_option("--first-runs", first_runs,
                   "Play that many runs as a new player on one save, steadily and then clumsily, claim the "
                   "missions after each, and print the gems owned")
        ->check(CLI::PositiveNumber);
    // Returns from `main` by itself on a bad option or on `--help`.
    CLI11_PARSE(app, argc, argv);
    // Comes before any play, since the game runs on the baked stages and a report on old ones
    // would mislead.
    if (const auto changed = changed_since_baked(sources, resources)) {
        fmt::print(stderr,
                   "error: {} has changed since the stages in {} were baked: bake them, and mend what the "
                   "bake refuses, to play them as they are drawn\n",
                   changed->string(), resources.string());
        return 1;
    }

    try {
        // Goes before the other modes: `--runs`, `--shots` and any stage names are then left
        // unused.
        if (first_runs > 0) {
            report_first_runs(resources, first_runs);
            return 0;
        }
        // Status 1 stands for a fault in any stage that was asked for, as well as for the errors
        // caught below.
        if (!runs) return report_stages(resources, names, shots) ? 0 : 1;
        report_runs(resources);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
