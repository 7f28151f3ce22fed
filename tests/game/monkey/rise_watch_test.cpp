// The monkey's eye for a rise that a platform stops.
#include "monkey/rise_watch.hpp"

#include <gmock/gmock.h>

#include "support/game_test.hpp"
#include "support/test_maps.hpp"

namespace monkey {
namespace {

using namespace zephra;
using support::TestMap;

class Rises : public support::GameTest {
protected:
    static constexpr ObjectType tall = ObjectType::platform2_center;

    engine::Sprite runner() { return game().runner.run; }
    std::vector<engine::Body> tall_pieces() {
        std::vector<engine::Body> bodies;
        // The pool keeps slots that are not in use, and only an active body is a piece on the
        // track.
        for (const RunObject& piece : game().arr.pools[tall].slots) {
            if (piece.body().active()) bodies.push_back(piece.body());
        }
        return bodies;
    }

    support::TestMaps maps{setup};
    RiseWatch watch;
};

TEST_F(Rises, AreSeenStoppedByAClosedPlatformAndNowhereElse) {
    TestMap map = TestMap::flat();
    // One long row of pieces, 25 of them from column 41 to column 233, so that there is a platform
    // overhead wherever the runner happens to jump.
    for (int column = 41; column < 240; column += 8) map.put(column, tall, 5);
    maps.set_world(1, map);
    to_lobby();
    start_run();
    watch.follow(game());
    ASSERT_TRUE(wait_until(
        [&] {
            // Some piece must reach at least 60 past the runner on both sides, so that he rises
            // under its middle and doesn't slip by its edge.
            return std::ranges::any_of(tall_pieces(), [&](engine::Body piece) {
                return piece.bounds().left() < runner().x() - 60 &&
                       piece.bounds().right() > runner().x() + 60;
            });
        },
        10s));
    jump();
    const double underside = tall_pieces().front().bounds().bottom();
    // y grows downwards, so a top smaller than the underside means that his head is already inside
    // the platform while he is still rising.
    ASSERT_TRUE(wait_until([&] { return runner().body().bounds().top() < underside; }, 200ms));
    // What a platform that closes on the rising runner does to it.
    for (const engine::Body piece : tall_pieces()) piece.set_sensor(false);
    // The speed is taken from him by hand in the same step in which the pieces turn solid, and the
    // one step after it is all that the watch gets to notice.
    runner().body().set_velocity(0, 0);
    step();
    EXPECT_THAT(watch.take(),
                testing::Optional(testing::HasSubstr("platform2_center stopped the rising runner")));

    // The first report has been taken, so anything the watch holds at the end comes from these two
    // jumps. The second one is made in the air, 250 ms after the first, to carry him up onto the
    // row.
    wait(1s);
    jump();
    wait(250ms);
    jump();
    wait(1500ms);
    EXPECT_LT(runner().y(), underside) << "up on the row";
    EXPECT_EQ(watch.take(), std::nullopt) << "a rise through the row and a landing on it";
}

}  // namespace
}  // namespace monkey
