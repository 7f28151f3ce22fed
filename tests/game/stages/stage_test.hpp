// The game's own stages, played by the autopilot through real taps.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "autopilot/trial.hpp"
#include "pool_watch.hpp"
#include "support/game_test.hpp"

namespace zephra {

class StageTest : public support::GameTest {
protected:
    using Leg = autopilot::Leg;
    using Trial = autopilot::Trial;

    // Plays on fresh saves, with an eye on the pools.
    std::vector<Leg> play(Trial trial) {
        PoolWatch pools;
        trial.after_each_frame = [&] { pools.look(game()); };
        std::vector<Leg> legs = autopilot::play(*this, trial);
        EXPECT_THAT(pools.faults(), testing::IsEmpty());
        return legs;
    }

    // No hit and no fall anywhere.
    static void expect_faultless(const std::vector<Leg>& legs) {
        for (const Leg& leg : legs)
            EXPECT_THAT(leg.mishaps, testing::IsEmpty()) << "hurt in " << leg.stage << " at these columns";
    }

    // The world of the stage that the run ended in.
    static int world_of(const Leg& leg) { return std::stoi(leg.stage); }
};

}  // namespace zephra
