// A short outing of what `build/monkey` does for hours.
#include "monkey/monkey.hpp"

#include <gtest/gtest.h>

#include "monkey/endurance.hpp"
#include "monkey/way_home.hpp"

namespace monkey {
namespace {

using namespace std::chrono_literals;

class Monkey : public testing::TestWithParam<int> {};

TEST_P(Monkey, FindsNoFault) {
    Outing outing(GetParam(), ZEPHRA_RESOURCES);
    Tally tally;
    EXPECT_NO_THROW(roam(outing, 2min, tally)) << outing.describe() << '\n' << outing.diary();
}

// Each platform at each width.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0, 9));

TEST(Memory, IsTheSameAfterAHundredRunsAsAfterTen) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer keeps a heap of its own";
#endif
    Outing outing{1, ZEPHRA_RESOURCES};
    outing.start();
    go_home(outing, Patience::gives_up);
    play_runs(outing, 10, 1s);
    const double early = Memory::now().heap;
    play_runs(outing, 90, 1s);
    EXPECT_LE(Memory::now().heap, early * 1.05);
}

}  // namespace
}  // namespace monkey
