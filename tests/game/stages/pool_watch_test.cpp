// The watch that the stage tests keep on the pools, shown to see what it must.
#include "pool_watch.hpp"
#include "support/game_test.hpp"
#include "support/test_maps.hpp"

namespace zephra {
namespace {

struct Spacing {
    const char* name;
    int columns;  // between two big clocks, of which one fits in its pool
    bool is_seen;
};

class WatchedPools : public support::GameTest, public testing::WithParamInterface<Spacing> {
protected:
    support::TestMaps maps{setup};
};

TEST_P(WatchedPools, CatchAnObjectTakenWhileItIsOnTheScreen) {
    constexpr int first = 40;
    constexpr int out_of_reach = 10;
    const auto map = support::TestMap::flat()
                         .put(first, ObjectType::clock, out_of_reach)
                         .put(first + GetParam().columns, ObjectType::clock, out_of_reach);
    maps.set_all_worlds(map);
    to_lobby();
    start_run();

    PoolWatch watch;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        step();
        watch.look(game());
    }
    if (GetParam().is_seen) {
        EXPECT_THAT(watch.faults(),
                    testing::ElementsAre(testing::StartsWith("clock slot 0 taken on the screen in 1_")));
    } else {
        EXPECT_THAT(watch.faults(), testing::IsEmpty());
    }
}

constexpr Spacing spacings[] = {{"Close", 10, true}, {"FarApart", 60, false}};

INSTANTIATE_TEST_SUITE_P(Spacings, WatchedPools, testing::ValuesIn(spacings),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace zephra
