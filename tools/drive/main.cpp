/*
 * Runs the game in a harness without a window, under commands from standard input. The command
 * line is read first, then the harness is set up and started, and the shell takes over until the
 * input ends.
 */
#include <iostream>

#include "drive/shell.hpp"
#include "platform/command_line.hpp"

namespace {

constexpr std::int64_t year_10000 = 253'402'300'800;

constexpr auto description =
    "Zephra Ninja without a window, on its own clock. Plays on saves of its own, which go when it ends,\n"
    "unless --documents names a folder. Reads one command a line and answers in JSON:\n"
    "  wait MS | press X Y | move X Y | release X Y | key back | suspend | resume | answer N\n"
    "  bridge JSON | screen | events | state | shot FILE";

std::chrono::seconds real_time() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace

int main(int argc, char* argv[]) {
    std::optional<std::int64_t> seed, now;
    // Captures seed and now by reference, as they are filled in from the command line only after
    // this line.
    const auto drive = [&](const engine::Options& options) {
        harness::Harness harness;
        harness.setup.options = options;
        // Without --seed the harness keeps its own default.
        harness.setup.seed = seed.value_or(harness.setup.seed);
        harness.setup.now = now ? std::chrono::seconds{*now} : real_time();
        // Goes to the error stream, so that standard output carries nothing but the JSON answers.
        harness.setup.console = [](std::string_view line) { std::cerr << line << '\n'; };
        harness.start();
        drive::run_shell(harness, std::cin, std::cout);
    };
    return platform::run_program(
        {argv, argv + argc}, description, drive,
        {{"--seed", "The seed of every random draw", INT64_MAX, seed},
         {"--now", "The device's clock at the start, in seconds since 1970", year_10000, now}},
        {}, {}, platform::UnnamedSaves::none);
}
