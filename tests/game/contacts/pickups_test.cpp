/*
 * Checks what pickups pay and how the x2, magnet and clock items change a run. payout_for is
 * tested alone on values; the other tests lay pickups in the runner's way or drop them with
 * startCoin, let time pass and read the run's counters. The counters and the stage log are
 * compared separately because they can differ. Positions along the map stand for moments in time,
 * so the gaps between columns decide which effects overlap.
 */
#include "contact_test.hpp"
#include "game/rules/payout.hpp"
#include "game/run/stage_loading.hpp"
#include "game/scene/magnet.hpp"
#include "game/scene/start_coin.hpp"

namespace contacts {
namespace {

using enum ObjectType;

// For the two silver clusters the score is the logged score times the world: 5 * 2 = 10 and 30 * 3
// = 90. Doubling leaves the ruby at 100 * 3 and the big coin at 10.
TEST(Payout, GrowsWithWorldSkillAndCluster) {
    const std::pair<Pickup, Payout> cases[] = {
        {{.type = coin, .world = 5, .cluster_size = 20, .ends_cluster = true, .skill_bonus_gold = 7},
         {.gold = 13, .bonus = 12}},
        {{.type = silver, .world = 2, .cluster_size = 8, .ends_cluster = true},
         {.score = 10, .logged_score = 5, .bonus = 8}},
        {{.type = silver_y, .world = 3, .cluster_size = 20, .ends_cluster = true, .skill_bonus_score = 4},
         {.score = 90, .logged_score = 30, .bonus = 42}},
        {{.type = silver, .world = 3, .doubled = true}, {.score = 3}},
        {{.type = ruby, .world = 3, .doubled = true}, {.score = 300, .logged_score = 300}},
        {{.type = big_coin, .world = 3, .doubled = true}, {.gold = 10}},
    };
    for (const auto& [pickup, payout] : cases) EXPECT_EQ(payout_for(pickup), payout) << text_of(pickup.type);
    // A very large cluster in a high world must still give a positive score, which a product that
    // had wrapped round to a negative number would not.
    EXPECT_GT(payout_for({.type = silver_y, .world = 8, .cluster_size = 900, .ends_cluster = true}).score, 0);
}

// A row of equal pickups and what it should bring. `doubled` puts an x2 ten columns ahead of it,
// and `one_out_of_reach` stacks more of them above the first.
struct Row {
    const char* name;
    ObjectType type;
    int count;
    int gold;
    int score;
    bool doubled = false;
    bool one_out_of_reach = false;
};

class RowOfPickups : public ContactTest, public testing::WithParamInterface<Row> {};

TEST_P(RowOfPickups, PaysWhatItsRuleSays) {
    const Row& row = GetParam();
    TestMap map = TestMap::flat();
    if (row.doubled) map.put(first_column - 10, item_x2, at_chest);
    for (int i = 0; i < row.count; ++i) map.put(first_column + i, row.type, at_chest);
    // Adds four on levels 5 to 8, some of them too high to be taken. The expected 12 is the ten of
    // the row and two of these, with no bonus for a cluster left incomplete.
    if (row.one_out_of_reach) {
        for (int level = at_chest + 1; level <= 8; ++level) map.put(first_column, row.type, level);
    }
    play(map);
    wait(4s);
    EXPECT_EQ(game().run_gold, row.gold);
    EXPECT_EQ(game().run_score, row.score);
    EXPECT_EQ(current_stage_log(game())->get_gold, row.gold);
    EXPECT_EQ(current_stage_log(game())->score, row.score);
    // In each row either the gold or the score is zero, so the sum is the number that the counter
    // shows.
    EXPECT_TRUE(shows(join(row.gold + row.score)));
    EXPECT_EQ(in_play(row.type) != nullptr, row.one_out_of_reach);
}

// With the x2, eight silvers make 7 * 2 + 1 + 8 = 23: the last one counts once and brings the
// doubled bonus of 8. Ten coins stay at 10 and only their bonus is doubled, to 6.
INSTANTIATE_TEST_SUITE_P(
    , RowOfPickups,
    testing::Values(Row{"five_coins_earn_no_bonus", coin, 5, 5, 0}, Row{"six_coins", coin, 6, 6 + 1, 0},
                    Row{"x2_doubles_only_the_gold_bonus", coin, 10, 10 + 6, 0, true},
                    Row{"a_missed_coin_spoils_the_bonus", coin, 10, 12, 0, false, true},
                    Row{"silver", silver, 8, 0, 8 + 4}, Row{"silver_x2", silver, 8, 0, 7 * 2 + 1 + 8, true},
                    Row{"yellow_silver", silver_y, 8, 0, 2 * (8 + 4)}, Row{"big_coin", big_coin, 1, 10, 0},
                    Row{"emerald", emerald, 1, 0, 50}, Row{"ruby", ruby, 1, 0, 100},
                    Row{"sapphire", sapphire, 1, 0, 150}, Row{"diamond", diamond, 1, 0, 200}),
    by_name);

using Pickups = ContactTest;

TEST_F(Pickups, ClocksAddTimeUpToTheFullBar) {
    play(TestMap::flat()
             .put(20, ObjectType::clock, at_chest)
             .put(60, small_clock, at_chest)
             .put(100, ObjectType::clock, at_chest));
    wait(2500ms);
    // The first clock is met with the bar almost full, so the time is cut off at max_time and does
    // not go above it.
    EXPECT_NEAR(state().game_time, game().max_time - 0.7, 0.7);
    // Makes room below the limit, so that the small clock's 3 and the large one's 10 can be seen
    // in full.
    state().game_time = 20;
    EXPECT_NEAR(time_jump_within(2s), 3, one_tick);
    EXPECT_NEAR(time_jump_within(2s), 10, one_tick);
}

TEST_F(Pickups, ASecondX2DoesNotExtendTheFirst) {
    play(TestMap::flat().put(first_column, item_x2, at_chest).put(first_column + 50, item_x2, at_chest));
    ASSERT_TRUE(wait_until([&] { return state().item_x2; }));
    wait(4900ms);
    EXPECT_TRUE(state().item_x2);
    EXPECT_TRUE(shows("Bonus X 2"));
    // Two sounds prove that the second x2 was really taken during the first, so the end at about
    // 5.7 seconds shows that it added no time.
    EXPECT_EQ(times_heard(game().snd.item_breck.sound.path), 2);
    wait(800ms);
    EXPECT_FALSE(state().item_x2);
    EXPECT_FALSE(shows("Bonus X 2"));
}

// The coin at column 20 comes before the magnet and is lost, the one at 60 is drawn in, and the
// one at 130 comes after the effect has ended. The big coin at 70 lies beyond the circle; its 10
// gold would show at once.
TEST_F(Pickups, TheMagnetDrawsACoinFromTheEdgeOfItsCircleWhileItLasts) {
    constexpr int at_the_edge = 8;
    constexpr int beyond = 10;
    play(TestMap::flat()
             .put(20, coin, at_the_edge)
             .put(first_column, item_magnet, at_chest)
             .put(60, coin, at_the_edge)
             .put(70, big_coin, beyond)
             .put(130, coin, at_the_edge));
    set_magnet_range(game(), 2);
    ASSERT_TRUE(wait_until([&] { return state().item_magnet; }));
    EXPECT_EQ(game().run_gold, 0);
    wait(3100ms);
    EXPECT_EQ(game().run_gold, 1);
    EXPECT_TRUE(state().item_magnet);
    wait(3s);
    EXPECT_EQ(game().run_gold, 1);
}

TEST_F(Pickups, WopaAddsItsShareToTheCounterButNotToTheLog) {
    equip(Pet::wopa);
    play(TestMap::flat());
    wait(2s);
    const engine::Node pet = game().elements.pet;
    startCoin(game(), ruby, {.x = pet.x(), .y = pet.y() - 12});
    wait(100ms);
    // The ruby's 100 and the pet's share of 106; the log keeps only the 100.
    EXPECT_EQ(game().run_score, 100 + 106);
    EXPECT_EQ(current_stage_log(game())->score, 100);
}

// The two coins in one column are eaten together and share a sound, while the third, 20 columns
// on, has its own: three gold, two sounds.
TEST_F(Pickups, CoinsEatenTogetherRingOnce) {
    play(TestMap::flat()
             .put(first_column, coin, at_chest)
             .put(first_column, coin, at_chest + 1)
             .put(first_column + 20, coin, at_chest));
    wait(5s);
    EXPECT_EQ(game().run_gold, 3);
    EXPECT_EQ(times_heard(game().snd.gold.sound.path), 2);
}

// Both are dropped within reach of the runner after the run has ended. The coin still counts, but
// the clock stays where it is, or it would bring time back to a finished run.
TEST_F(Pickups, OnceTheTimeIsOutCoinsAreStillTakenButItemsAreNot) {
    play(TestMap::flat());
    state().game_time = 0.1;
    ASSERT_TRUE(wait_until([&] { return state().game_over; }));
    const engine::Vec2 chest = runner().position();
    const RunObject& clock = startCoin(game(), ObjectType::clock, {.x = chest.x + 30, .y = chest.y + 20});
    startCoin(game(), coin, {.x = chest.x + 10, .y = chest.y + 10});
    wait(200ms);
    EXPECT_EQ(game().run_gold, 1);
    EXPECT_TRUE(clock.node.visible());
    EXPECT_EQ(state().game_time, 0);
}

// At the centre the distance is zero, so there is no direction to pull in, and dividing by that
// distance would spoil the position. The coin has to be caught by the field and yet stay at 200,
// 100.
TEST_F(Pickups, ACoinAtTheCentreOfAFieldFeelsNoForce) {
    play(TestMap::flat());
    const engine::Node field = game().elements.magnet_dasic.move_to(200, 100);
    switch_field(field, true);
    const RunObject& centred = startCoin(game(), coin, {.x = field.x(), .y = field.y()});
    wait(100ms);
    ASSERT_TRUE(centred.magnet);
    wait(500ms);
    EXPECT_NEAR(centred.node.x(), 200, 0.01);
    EXPECT_NEAR(centred.node.y(), 100, 0.01);
}

}  // namespace
}  // namespace contacts
