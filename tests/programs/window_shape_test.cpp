// The game's window as it opens on displays of several sizes, and the game in it.
#include <gmock/gmock.h>

#include "harness/temp_directory.hpp"
#include "launched.hpp"

namespace {

using programs::Geometry;
using programs::is_lit;

const std::string program_file = ZEPHRA_PROGRAMS "/zephra-ninja";

struct Opening {
    engine::ScreenSize display;
    const char* screen;
    Geometry window, game;
    /// What the desktop's panels leave of the display, as "x,y,width,height"; all of it where empty.
    std::string usable = {};
};

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.screen << " on " << opening.display.width << 'x' << opening.display.height;
}

/// Whether the game lies in that part of the display, between bars wherever the window is larger.
bool shows_the_game(const platform::Bitmap& seen, const Geometry& window, const Geometry& game) {
    const int middle_x = game.x + game.width / 2, middle_y = game.y + game.height / 2;
    const int left = game.x, right = game.x + game.width - 1, top = game.y, bottom = game.y + game.height - 1;
    const auto bar = [&](int x, int y) {
        const bool in_window =
            x >= window.x && x < window.x + window.width && y >= window.y && y < window.y + window.height;
        return !in_window || !is_lit(seen, x, y);
    };
    return is_lit(seen, middle_x, top + 3) && is_lit(seen, middle_x, bottom - 3) &&
           is_lit(seen, left + 3, middle_y) && is_lit(seen, right - 3, middle_y) && bar(middle_x, top - 4) &&
           bar(middle_x, bottom + 4) && bar(left - 4, middle_y) && bar(right + 4, middle_y);
}

TEST(OpenedWindow, FitsTheDisplayInTheShapeAskedForAndShowsTheGameInThatShape) {
    const Opening openings[] = {
        // Taller than wide, it is squarer than any layout: the narrowest, 3:2, across its whole width.
        {{1600, 1400}, "720x1280", {440, 60, 720, 1280}, {440, 460, 720, 480}},
        // Larger than the display, as large as the display holds.
        {{1280, 720}, "2000x500", {0, 200, 1280, 320}, {0, 200, 1280, 320}},
        {{1280, 720}, "8192x8192", {280, 0, 720, 720}, {280, 120, 720, 480}},
        {{1280, 720}, "720x1280", {437, 0, 405, 720}, {437, 225, 405, 270}},
        // Not under a panel.
        {{1280, 720}, "1280x720", {26, 30, 1227, 690}, {26, 30, 1227, 690}, "0,30,1280,690"},
        // Far wider than the scenery, which the game then ends with.
        {{8192, 600}, "8192x100", {0, 250, 8192, 100}, {3890, 250, 412, 100}},
    };
    for (const Opening& opening : openings) {
        const harness::TempDirectory scratch;
        const platform::RealDisplay display{opening.display};
        if (!opening.usable.empty())
            platform::shell("xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA " + opening.usable);
        const std::filesystem::path saves = scratch.path() / "saves";
        std::filesystem::create_directory(saves);
        std::ofstream{saves / "data.txt"} << "tutorial=true,";
        programs::Launched program{{program_file, "--documents", saves.string(), "--screen", opening.screen},
                                   scratch.path() / "console"};

        Geometry window;
        EXPECT_TRUE(programs::eventually([&] {
                        window = programs::game_window();
                        return !program.running() ||
                               (window == opening.window &&
                                shows_the_game(programs::photograph(scratch.path() / "photo.png"), window,
                                               opening.game));
                    }) &&
                    program.running())
            << testing::PrintToString(opening) << " opens at " << testing::PrintToString(window);
    }
}

}  // namespace
