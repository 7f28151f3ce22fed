#include "contact_test.hpp"
#include "game/run/cell_codes.hpp"
#include "game/scene/pool_table.hpp"
#include "game/scene/start_coin.hpp"

namespace contacts {
namespace {

struct Deck {
    const char* name;
    ObjectType type;
    int level;  // the lowest at which the underside of its body clears the head of a runner on the floor
};

// Every kind of platform that the stages lay. The underside of the tall ones lies 20 to 25 above the bottom
// edge of their picture.
constexpr Deck decks[] = {
    {"cloud", ObjectType::cloud, 7},
    {"left", ObjectType::platform_left, 6},
    {"center", ObjectType::platform_center, 6},
    {"right", ObjectType::platform_right, 6},
    {"tall_left", ObjectType::platform2_left, 5},
    {"tall_center", ObjectType::platform2_center, 5},
    {"tall_right", ObjectType::platform2_right, 5},
    {"subway_long", ObjectType::platform_subway_1, 6},
    {"subway_short", ObjectType::platform_subway_2, 6},
    {"pier", ObjectType::platform_bridge_1, 6},
    {"span", ObjectType::platform_bridge_2, 7},
    {"tatami", ObjectType::platform_dadami_1, 7},
    {"tatami_long", ObjectType::platform_dadami_2, 7},
    {"floor", ObjectType::platform_floor_1, 7},
    {"floor_long", ObjectType::platform_floor_2, 7},
};

// Pieces of that kind edge to edge, some 800 long, or as many as its pool holds beside those of the floor.
TestMap with_row(ObjectType type, int level) {
    const auto spec = std::ranges::find(pool_table(), type, &PoolSpec::type);
    const int columns = static_cast<int>(spec->size.x / cell_size);
    const int pieces = std::min(spec->slots, 40 / columns + 1);
    TestMap map = TestMap::flat();
    for (int piece = 0; piece < pieces; ++piece) map.put(first_column + piece * columns, type, level);
    return map;
}

class Platforms : public ContactTest {
protected:
    // The pieces of that kind in play above the floor.
    std::vector<RunObject*> row(ObjectType type) {
        std::vector<RunObject*> pieces;
        for (RunObject& object : game().arr.pools[type].slots) {
            if (object.body().active() && object.body().bounds().bottom() < floor_y)
                pieces.push_back(&object);
        }
        return pieces;
    }

    // The piece whose body is right under the runner's feet, or null. A cloud sinks a little under them.
    RunObject* piece_under_the_feet(ObjectType type) {
        constexpr double bob_depth = 12;
        for (RunObject* piece : row(type)) {
            const engine::Rect body = piece->body().bounds();
            if (std::abs(body.top() - feet()) < bob_depth && body.left() < runner().x() &&
                body.right() > runner().x() - 30) {
                return piece;
            }
        }
        return nullptr;
    }

    [[nodiscard]] bool under_the_row(ObjectType type) {
        return wait_until(
            [&] {
                return std::ranges::any_of(row(type), [&](RunObject* piece) {
                    return piece->body().bounds().right() >= runner().x() + 60;
                });
            },
            10s);
    }

    // Only gravity slows a rise: the largest change of the upward speed in a frame, over that many.
    double largest_brake_within(int frames) {
        double largest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const double before = runner().body().velocity().y;
            step();
            largest = std::max(largest, runner().body().velocity().y - before);
        }
        return largest;
    }
    static constexpr double gravity_in_a_frame = 35.01;

    // A jump from right under the row, a second one near the top, and down on whatever that leads to. The
    // pieces are open, as a rise that fell back out of them left them, so nothing cushions the first touch.
    void jump_through(const Deck& deck) {
        play(with_row(deck.type, deck.level));
        ASSERT_TRUE(under_the_row(deck.type));
        ASSERT_TRUE(is_on_floor());
        for (RunObject* piece : row(deck.type)) piece->body().set_sensor(true);
        jump();
        EXPECT_LE(largest_brake_within(15), gravity_in_a_frame) << "stopped in its rise";
        wait(50ms);
        jump();
        ASSERT_TRUE(wait_until([&] { return runner().body().velocity().y > 100; }, 1s));
        ASSERT_TRUE(wait_until([&] { return runner().body().velocity().y < 50; }, 1s));
    }
};

class EachDeck : public Platforms, public testing::WithParamInterface<Deck> {};

TEST_P(EachDeck, TheRunnerRisesThroughFromTheFloorRightUnderItAndLandsOnIt) {
    ASSERT_NO_FATAL_FAILURE(jump_through(GetParam()));
    EXPECT_TRUE(piece_under_the_feet(GetParam().type)) << "feet at " << feet();
}

// As a foot that met it from below closes it 100 ms later, while the runner's head may be only just in it.
TEST_P(EachDeck, ARiseGoesOnThroughAPieceThatClosesAroundIt) {
    const Deck& deck = GetParam();
    play(with_row(deck.type, deck.level));
    ASSERT_TRUE(under_the_row(deck.type));
    jump();
    const double underside = row(deck.type).front()->body().bounds().bottom();
    ASSERT_TRUE(wait_until([&] { return runner().body().bounds().top() < underside - 10; }, 200ms));
    for (RunObject* piece : row(deck.type)) piece->body().set_sensor(false);
    EXPECT_LE(largest_brake_within(6), gravity_in_a_frame);
}

INSTANTIATE_TEST_SUITE_P(, EachDeck, testing::ValuesIn(decks), by_name);

// A row that the runner has risen through, and that is open under it at the top of its jump.
class OpenRow : public Platforms {
protected:
    static constexpr ObjectType piece = ObjectType::platform_center;

    void rise_above_an_open_row(int jumps) {
        play(with_row(piece, 6));
        ASSERT_TRUE(under_the_row(piece));
        for (int jump_number = 0; jump_number < jumps; ++jump_number) {
            jump();
            wait(250ms);
        }
        ASSERT_TRUE(wait_until([&] { return runner().body().velocity().y >= 0; }, 1s));
        for (RunObject* each : row(piece)) each->body().set_sensor(true);
        ASSERT_LT(feet(), top_of_row());
    }

    double top_of_row() { return row(piece).front()->body().bounds().top(); }
};

// From the top of a double jump it falls fast enough to be through the row before a foot would close it.
TEST_F(OpenRow, TheRunnerComingDownOnItStaysOnIt) {
    ASSERT_NO_FATAL_FAILURE(rise_above_an_open_row(2));
    ASSERT_TRUE(wait_until([&] { return feet() >= top_of_row() - 1; }, 1s));
    wait(500ms);
    EXPECT_TRUE(piece_under_the_feet(piece)) << "feet at " << feet();
}

// The wire carries the runner down into the row and up again, and nothing there may stand in its way.
TEST_F(OpenRow, ARunnerOnAWireSlidesDownThroughIt) {
    ASSERT_NO_FATAL_FAILURE(rise_above_an_open_row(1));
    const engine::Vec2 body = game().sensors.body.position();
    startCoin(game(), ObjectType::line, {.x = body.x + 54, .y = body.y + 20});
    ASSERT_TRUE(wait_until([&] { return state().jump_line; }, 100ms));
    double lowest = feet();
    for (int frame = 0; frame < 30; ++frame) {
        step();
        lowest = std::max(lowest, feet());
    }
    EXPECT_GT(lowest, top_of_row() + 30);
}

}  // namespace
}  // namespace contacts
