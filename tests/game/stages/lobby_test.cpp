// The stage behind the menus, which streams for as long as the player stays there.
#include "pool_watch.hpp"
#include "support/game_test.hpp"

namespace zephra {
namespace {

class LobbyStage : public support::GameTest {};

TEST_F(LobbyStage, StreamsAWholePassAndOnIntoTheNextWithoutTakingAnObjectOnTheScreen) {
    to_lobby();
    ASSERT_EQ(game().state.current_stage, "ready");
    PoolWatch watch;
    bool went_round = false;
    for (int last = game().map_column; !went_round || game().map_column < 100; last = game().map_column) {
        step();
        watch.look(game());
        went_round |= game().map_column < last;
        ASSERT_LT(engine().clock.now(), 240s) << "the lobby stage does not come round";
    }
    EXPECT_EQ(game().state.current_stage, "ready");
    EXPECT_THAT(watch.faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace zephra
