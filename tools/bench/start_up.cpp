/*
 * Times the launch of the real program from outside, by watching a strip of pixels on the display.
 * The strip's place is found first, by bringing up the lobby in a harness and locating its button.
 * Each launch then gets new saves and a process of its own, and the first and last changes of the
 * strip give its two moments. The medians over the launches are reported.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <thread>

#include "bench/figures.hpp"
#include "bench/player.hpp"
#include "bench/screen_probe.hpp"
#include "bench/stopwatch.hpp"
#include "config.hpp"
#include "harness/harness.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int launches = 5;
constexpr auto watch_time = 4500ms, watch_interval = 3ms;

/// The game's program, running with its console thrown away.
class Process {
public:
    // The words are taken by value because the argument array points into them, and it has to end
    // with a null pointer.
    explicit Process(std::vector<std::string> words) {
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const int error = posix_spawn(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (error != 0) throw std::system_error{error, std::generic_category(), words[0]};
    }
    Process(const Process&) = delete;
    // Waiting after the kill reaps the child, so that it is gone before the next launch and leaves
    // no zombie.
    ~Process() {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }

private:
    pid_t id_ = 0;
};

/// A strip of pixels across the lobby's big button. The lobby is in place once they have stopped changing.
engine::Rect strip_across_button(const engine::Options& options) {
    harness::Harness harness;
    harness.setup.options = options;
    harness.setup.options.documents.clear();
    harness.start();
    harness.wait(watch_time);

    const engine::Rect button = harness.locate("ready_start.png").box;
    const double scale = options.screen.height / zephra::H;
    // The middle half of the button, one pixel high: with x 100 and width 200 it runs from 150 to
    // 250, before scaling to the screen.
    return {(button.x + button.width / 4) * scale, button.center().y * scale, button.width / 2 * scale, 1};
}

struct Launch {
    Millis first_picture{}, lobby{};
};

// The saves are new, which is the slower case.
Launch watch_launch(const engine::Options& options, ScreenProbe& probe) {
    const harness::TempDirectory documents;
    skip_tutorial(documents.path());
    std::this_thread::sleep_for(200ms);  // for the last window to go
    // What the display shows before the launch is the baseline, so that it does not count as the
    // first picture.
    auto seen = probe.look();

    const Millis start = wall_clock();
    // Declared after the folder and so destroyed first: the program is killed before its saves go.
    const Process game{{ZEPHRA_PROGRAM, "--documents", documents.path(), "--resources", options.resources}};
    Launch launch;
    for (; wall_clock() - start < watch_time; std::this_thread::sleep_for(watch_interval)) {
        const auto pixels = probe.look();
        // Stores the new pixels and compares the old ones with them in one go.
        if (std::exchange(seen, pixels) == pixels) continue;
        // Moves on with every change, so after the loop it holds the last one. Changes at 0.3 s
        // and 2.4 s give these as first picture and lobby.
        launch.lobby = wall_clock() - start;
        if (launch.first_picture == 0ms) launch.first_picture = launch.lobby;
    }
    // A single change, or none, leaves both moments equal and is caught here too.
    if (launch.lobby - launch.first_picture < 1s) throw std::runtime_error{"the lobby never came"};
    return launch;
}

Figure median(const char* name, std::vector<Launch> all, Millis Launch::*moment, double target) {
    // Sorted by the chosen moment, so with five launches index 2 is the median and the ends are
    // the range.
    std::ranges::sort(all, {}, moment);
    const auto seconds = [=](const Launch& launch) { return launch.*moment / 1s; };
    return {name, seconds(all[all.size() / 2]), target, "s",
            fmt::format("the median of {} launches, from {:.2f} to {:.2f} s", all.size(),
                        seconds(all.front()), seconds(all.back()))};
}

}  // namespace

Figures measure_start_up(const engine::Options& options) {
    ScreenProbe probe{strip_across_button(options)};
    std::vector<Launch> all(launches);
    std::ranges::generate(all, [&] { return watch_launch(options, probe); });
    return {median("first picture", all, &Launch::first_picture, 0.4),
            median("lobby takes taps", all, &Launch::lobby, 2.6)};
}

}  // namespace bench
