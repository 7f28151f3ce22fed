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
    // Runs long enough for a few stages, drawn: undrawn, the game holds a fifteenth of its memory.
    constexpr auto length = 20s;
    Outing outing{1, ZEPHRA_RESOURCES};
    const auto look = [&outing] { take_in(outing); };
    outing.start();
    go_home(outing, Patience::gives_up);
    play_runs(outing, 10, length, look);
    const double early = Memory::settled(outing).heap;
    play_runs(outing, 90, length, look);
    EXPECT_LE(Memory::settled(outing).heap, early * 1.05);
}

}  // namespace
}  // namespace monkey
