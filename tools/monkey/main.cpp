/*
 * Turns the command line into a Plan, then either hunts for faults or weighs memory, and tells the
 * outcome by the exit status. The hunt plays one outing after another and gathers them in one
 * Tally; a Fault ends its outing but not the hunt. Weighing catches nothing itself, so there a
 * Fault ends the program through the handler of main.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/text.hpp"
#include "monkey/endurance.hpp"
#include "monkey/monkey.hpp"
#include "monkey/way_home.hpp"

namespace {

using namespace monkey;
using namespace std::chrono_literals;

struct Plan {
    std::filesystem::path resources =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
    std::filesystem::path shots;
    std::uint64_t seed = 0;
    int outings = 18;
    int minutes = 10;
    bool memory = false;
};

bool survives(const Plan& plan, std::uint64_t seed, Tally& tally) {
    // Declared outside the try block, so that the diary and the last picture can still be had
    // after a fault.
    Outing outing{seed, plan.resources};
    // Flushed before play begins, so that the seed is already on the screen if the process
    // crashes.
    std::cout << "seed " << seed << " (" << outing.describe() << "): " << std::flush;
    try {
        roam(outing, std::chrono::minutes{plan.minutes}, tally);
        std::cout << "fine" << std::endl;
        return true;
    } catch (const Fault& fault) {
        std::cout << fault.what() << '\n' << outing.diary() << std::endl;
        if (!plan.shots.empty()) outing.shot(plan.shots / zephra::join(seed, ".png"));
        return false;
    }
}

bool hunt(const Plan& plan) {
    Tally tally;
    int faults = 0;
    // Seed 36 with 18 outings plays 36 to 53, so a fault is repeated by giving its own seed and
    // one outing.
    for (int outing = 0; outing < plan.outings; ++outing)
        faults += !survives(plan, plan.seed + outing, tally);
    for (const auto& [what, count] : tally.seen) std::cout << what << ' ' << count << ", ";
    // An outing adds its time only when roam reaches its end, so one cut short by a fault is not
    // in these hours.
    std::cout << "\nat most " << tally.peak.text() << '\n'
              << tally.played / 1h << " hours without a fault; faults: " << faults << '\n';
    return faults == 0;
}

bool weigh(const Plan& plan) {
    constexpr double mebibyte = 1 << 20;
    constexpr double tolerance = 1.05;
    Outing outing{plan.seed, plan.resources};
    outing.start();
    go_home(outing, Patience::gives_up);
    const auto after = [&outing](int runs, const char* title) {
        play_runs(outing, runs, 10min, [&outing] { take_in(outing); });
        const Memory memory = Memory::settled(outing);
        std::cout << title << memory.heap / mebibyte << " MiB of heap, " << memory.resident / mebibyte
                  << " MiB resident" << std::endl;
        return memory.resident;
    };
    // Both measurements share one outing: the 90 runs follow these 10 and make 100.
    const double early = after(10, "after 10 runs: ");
    // Only resident memory decides. After 200 MiB early on, up to 210 MiB pass.
    return after(90, "after 100 runs: ") <= early * tolerance;
}

}  // namespace

int main(int argc, char* argv[]) try {
    Plan plan;
    CLI::App app{
        "Plays Zephra Ninja at random, without a window, and reports every crash, trap and wrong sum."};
    app.add_option("--seed", plan.seed, "Of the first outing; the others count on from it");
    app.add_option("--outings", plan.outings, "Each on saves and a device of its own")->capture_default_str();
    app.add_option("--minutes", plan.minutes, "Of game time in each outing")->capture_default_str();
    app.add_option("--shots", plan.shots, "Where to put a picture of each fault")
        ->check(CLI::ExistingDirectory);
    app.add_option("--resources", plan.resources, "Where the pictures, sounds and texts are");
    app.add_flag("--memory", plan.memory, "Instead, compare memory after 100 runs with that after 10");
    // The macro returns from main by itself on a help request or a bad option.
    CLI11_PARSE(app, argc, argv);
    return (plan.memory ? weigh(plan) : hunt(plan)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return EXIT_FAILURE;
}
