// Runs of the real game with a pilot at the screen, and what came of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autopilot/pilot.hpp"
#include "harness/harness.hpp"

namespace autopilot {

struct Player {
    zephra::Character character = zephra::Character::zephra;
    bool upgraded = false;  // the top level in everything, with run items
};

struct Trial {
    // Played in this order. A run has ten stages, and those that are not named come as the game draws them.
    std::vector<zephra::Stage> route;
    Player player;
    Style style = Style::greedy;
    int window = 1;  // see `Pilot`
    // Holds the time bar half full, so that it neither runs out nor overflows, and stops the trial once the
    // runner is well into the route's last stage.
    bool endless_time = false;
    // A clumsier player: every so many taps comes `lateness` frames late. None when 0.
    int fumble_every = 0;
    int lateness = 10;
    std::function<void()> after_each_frame;
};

// From the loading of one stage to that of the next.
struct Leg {
    std::string stage;
    double seconds = 0;
    int gold = 0;
    int score = 0;
    double clock = 0;  // run time gained, less what was lost
    double time_left = 0;
    int narrowest_window = 0;
    int narrowest_at = 0;      // its column
    std::vector<int> mishaps;  // the columns of hits and falls
};

// Throws, naming what never came, unless it came.
void require(bool came, const char* what);

// The frames that the safe road of that world must leave for every tap.
int fair_window(int world);

// That stage and the one of the same number in the next world, for the join; the last world joins itself.
std::vector<zephra::Stage> stage_and_next(int world, int number);
// The stage of that number in every world, then the three of the last.
std::vector<zephra::Stage> whole_route(int number);

// Starts the game on fresh saves and taps through the lobby. Returns on the run's first frame.
void begin_run(harness::Harness& harness, const Player& player, const std::vector<zephra::Stage>& route);
// Taps through the lobby, which must be on the screen. Returns on the run's first frame.
void start_run(harness::Harness& harness, const std::vector<zephra::Stage>& route);

// Plays the run that has just begun until it is over or its ending begins, and leaves the game there.
std::vector<Leg> play_on(harness::Harness& harness, const Trial& trial);
// The same on fresh saves.
std::vector<Leg> play(harness::Harness& harness, const Trial& trial);

}  // namespace autopilot
