// A new player's first runs on one save, with every complete mission claimed in the lobby between them.
#pragma once

#include <string>
#include <vector>

#include "autopilot/trial.hpp"

namespace autopilot {

// What stood after one run and the claims that followed it.
struct Milestone {
    std::vector<Leg> legs;
    double distance = 0;
    int score = 0;
    int gems = 0;                      // owned once the claims were paid
    std::vector<std::string> claimed;  // the missions' names, in the order claimed
};

enum class Hand {
    steady,  // the greedy pilot, tap for tap
    clumsy,  // the same, but every fifth tap comes a sixth of a second late
};

// Starts the game on fresh saves as a new player and plays that many runs in a row. Waits in the lobby when
// the stars run out.
std::vector<Milestone> play_first_runs(harness::Harness& harness, int runs, Hand hand);

}  // namespace autopilot
