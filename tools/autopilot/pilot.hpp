// Decides, frame by frame, when to tap. It reads the game and the maps ahead, and changes nothing.
#pragma once

#include <map>

#include "autopilot/roads.hpp"
#include "game/game.hpp"

namespace autopilot {

enum class Style {
    idle,    // never taps
    early,   // takes the safe road, each tap on the first frame of its window
    late,    // the same, on the last
    greedy,  // goes for every clock, then for coins and gems
};

class Pilot {
public:
    // For the run that has just started. `window` is in frames: what the safe road should leave for a tap.
    Pilot(zephra::Game& game, Style style, int window);

    // To be asked once before every frame, and obeyed.
    bool taps();

    // The narrowest window that the safe road has had to make do with since this was last asked.
    int take_narrowest_window() { return std::exchange(narrowest_, window_); }
    // The column of its stage that the runner is in. Negative until the stage that was loaded last reaches
    // it.
    int column() const;

private:
    void observe();
    void set_goals();
    bool decide();
    bool decide_safely();
    bool decide_greedily();
    bool scrape_through();
    SafeRoad& safe_road(int window);

    zephra::Game& game_;
    const Style style_;
    const int window_;
    int narrowest_;

    Course course_;
    Forecast forecast_{course_};
    Moment now_;
    int stage_ = -1;
    int goal_ = 0;
    std::map<int, SafeRoad> safe_roads_;
    std::optional<RichRoad> rich_road_;
    std::optional<int> tap_in_;  // frames
};

}  // namespace autopilot
