/*
 * Plays whole runs back to back and measures the process's memory, from the allocator and from the
 * system, once drawing has settled.
 */
#include "monkey/endurance.hpp"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "monkey/antics.hpp"
#include "monkey/way_home.hpp"

namespace monkey {

using namespace std::chrono_literals;

Memory Memory::now() {
    double pages = 0, resident_pages = 0;
    std::ifstream{"/proc/self/statm"} >> pages >> resident_pages;
    const auto heap = mallinfo2();
    // hblkhd adds the blocks that malloc maps separately, which uordblks leaves out; statm counts
    // in pages, hence the factor.
    return {static_cast<double>(heap.uordblks + heap.hblkhd), resident_pages * getpagesize()};
}

Memory Memory::settled(Outing& outing) {
    for (int frame = 0; frame < 2 * engine::frames_per_second; ++frame) {
        outing.step();
        outing.capture();
    }
    return now();
}

void take_in(Outing& outing) {
    outing.capture();
    if (!outing.game().state.play || !outing.shows("btn_pause.png")) return;
    outing.tap("btn_pause.png");
    outing.capture();
    outing.tap("btn_resume.png");
}

void play_runs(Outing& outing, int runs, Millis length, const std::function<void()>& look) {
    const zephra::Game& game = outing.game();
    for (; runs > 0; --runs) {
        start_run(outing);
        look();
        for (const Millis end = outing.played() + length; game.state.is_start;) {
            // Past the limit the time is set to zero on each turn, and play goes on until the game
            // itself clears is_start.
            if (outing.played() > end) outing.game().state.game_time = 0;
            play_blindly(outing);
            outing.wait(300ms);
        }
        look();
        go_home(outing, Patience::sits_it_out);
    }
}

}  // namespace monkey
