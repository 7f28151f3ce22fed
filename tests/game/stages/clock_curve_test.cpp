// How far the clock lets players of three kinds go, through whole runs on the real clock.
#include "app/balance.hpp"
#include "stage_test.hpp"

namespace zephra {
namespace {

using autopilot::Style;

class ClockCurve : public StageTest, public testing::WithParamInterface<int> {
protected:
    // A run of the stages of that number, the finales in turn from it.
    std::vector<Leg> run(autopilot::Player player, Style style) {
        return play({.route = autopilot::whole_route(GetParam()), .player = player, .style = style});
    }

    // Watching the ending stage's pools on the way.
    void await_result() {
        PoolWatch watch;
        const Millis limit = engine().clock.now() + 90s;
        while (!(shows("btn_main_result.png") && locate("btn_main_result.png").alpha == 1)) {
            ASSERT_LT(engine().clock.now(), limit) << "no result after the credits";
            if (shows("receive_reward_mission.png")) tap("btn_check.png");
            step();
            if (game().state.ending) watch.look(game());
        }
        EXPECT_THAT(watch.faults(), testing::IsEmpty());
    }
};

TEST_P(ClockCurve, APlayerWhoNeverTapsEndsInTheFirstWorld) {
    const std::vector<Leg> legs = run({}, Style::idle);
    ASSERT_TRUE(game().state.game_over);
    EXPECT_EQ(world_of(legs.back()), 1);
}

TEST_P(ClockCurve, ANewPlayerWithoutAFaultEndsInTheMiddleWorlds) {
    const std::vector<Leg> legs = run({}, Style::greedy);
    ASSERT_TRUE(game().state.game_over);
    expect_faultless(legs);
    EXPECT_THAT(world_of(legs.back()), testing::AllOf(testing::Ge(3), testing::Le(5)));
}

TEST_P(ClockCurve, AFullyUpgradedPlayerReachesTheEndingAndItsCredits) {
    const std::vector<Leg> legs = run({.character = Character::vivo, .upgraded = true}, Style::greedy);
    ASSERT_TRUE(game().state.ending) << "time ran out in " << legs.back().stage;
    ASSERT_EQ(legs.size(), 10u);
    expect_faultless(legs);
    ASSERT_NO_FATAL_FAILURE(await_result());
    EXPECT_EQ(stored("SELECT stage_num FROM user"), 9);
}

INSTANTIATE_TEST_SUITE_P(StageNumbers, ClockCurve, testing::Range(1, balance.stageSetForLevels.front() + 1),
                         [](const auto& test) { return join("Number", test.param); });

}  // namespace
}  // namespace zephra
