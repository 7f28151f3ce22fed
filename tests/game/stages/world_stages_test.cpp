// Every world stage and its join to the next, played by a new player at both edges of a fair tap window.
#include "app/balance.hpp"
#include "stage_test.hpp"

namespace zephra {
namespace {

using autopilot::Style;

// Worlds and stages both count from 1.
struct Place {
    int world, number;
};

// Each instance of the test gets one Place and plays it through the autopilot of StageTest.
class WorldStage : public StageTest, public testing::WithParamInterface<Place> {};

TEST_P(WorldStage, IsPassedWithoutAHitByTapsAnywhereInAFairWindow) {
    const auto [world, number] = GetParam();
    // The one width serves twice: the trial plays with it, and no leg may report a narrower
    // window.
    const int fair = autopilot::fair_window(world);
    for (const Style style : {Style::early, Style::late}) {
        SCOPED_TRACE(style == Style::early ? "early taps" : "late taps");
        const std::vector<Leg> legs = play({.route = autopilot::stage_and_next(world, number),
                                            .style = style,
                                            .window = fair,
                                            .endless_time = true});
        // Stops here on a run that ended early, since one leg alone would say nothing about the
        // join.
        ASSERT_EQ(legs.size(), 2u) << "the join was not reached";
        expect_faultless(legs);
        for (const Leg& leg : legs) {
            EXPECT_GE(leg.narrowest_window, fair) << "in " << leg.stage << " at column " << leg.narrowest_at
                                                  << " the road asks for a quicker tap";
        }
    }
}

std::vector<Place> every_stage() {
    std::vector<Place> places;
    // The list holds how many stages each world has, with world 1 at index 0. An entry of 3 there
    // gives {1, 1}, {1, 2} and {1, 3}.
    for (int world = 1; world <= std::ssize(balance.stageSetForLevels); ++world) {
        for (int number = 1; number <= balance.stageSetForLevels[world - 1]; ++number)
            places.push_back({world, number});
    }
    return places;
}

// Names have to be unique and hold only letters, digits and underscores: {2, 3} becomes Level2_3.
INSTANTIATE_TEST_SUITE_P(Stages, WorldStage, testing::ValuesIn(every_stage()), [](const auto& test) {
    return join("Level", test.param.world, "_", test.param.number);
});

}  // namespace
}  // namespace zephra
