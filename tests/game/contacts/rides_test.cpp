/*
 * Boards the runner on a mount and checks the state during the ride and after it. The board helper
 * feeds one Trip into the player's setup and the map, starts the run and returns once the ride is
 * on, so a test starts from a moving ride. Player settings, items and the map must be ready before
 * play. Vertical positions grow downwards here, so a climb makes y smaller.
 */
#include "contact_test.hpp"
#include "game/run/damage.hpp"

namespace contacts {
namespace {

// One ride and what must hold for its whole length: speed is compared with speed_step and
// invulnerable with is_invincible on each pass of the loop in EachRide. Training goes to the
// player as skill_training before the run.
struct Trip {
    const char* name;
    Ride ride;
    std::optional<ObjectType> item;  // the rocket is packed before the run
    int speed;
    bool invulnerable;
    Millis time;  // from boarding, roughly
    Character rider = Character::zephra;
    int training = 1;
};

// Where a rider's soles rest on a mount that runs on the ground, and not on the post at its front.
std::optional<double> back_of(Ride ride) {
    // The result is feet minus the mount's y, so -5 means soles 5 above that point. A mount
    // without a fixed resting height gives nullopt, and the check is left out.
    if (ride == Ride::dog) return -5;
    if (ride == Ride::tuttle) return -20;
    return std::nullopt;
}

constexpr Trip on_hawk{"hawk", Ride::hawk, ObjectType::item_fly, 12, true, 3130ms};
constexpr Trip on_rocket{"rocket", Ride::rocket, std::nullopt, 24, true, 8050ms};
constexpr Trip on_dog{"dog", Ride::dog, ObjectType::item_dog, 8, false, 2650ms};

class Rides : public ContactTest {
protected:
    // The map is taken by value because the item is added to it here. A trip without an item
    // starts from a packed headstart instead. A failed ASSERT leaves only this helper, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void board(const Trip& trip, TestMap map = TestMap::flat()) {
        equip(trip.rider);
        set_player(join("skill_training = ", trip.training));
        if (trip.item) {
            map.put(first_column, *trip.item, at_chest);
        } else {
            give(RunItem::headstart, 1);
        }
        play(map);
        ASSERT_TRUE(wait_until([&] { return state().ride; }, 5s));
        ASSERT_EQ(state().ride_name, trip.ride);
    }
};

class EachRide : public Rides, public testing::WithParamInterface<Trip> {};

TEST_P(EachRide, CarriesTheRunnerOverAPitAndSetsItDown) {
    const Trip& trip = GetParam();
    ASSERT_NO_FATAL_FAILURE(board(trip, TestMap::flat().pit(80, 16)));
    const engine::Node ride = game().elements.rides[trip.ride];
    wait(600ms);
    // Stops 200 ms short of the rough duration, so that the end of the ride never falls inside the
    // checks. For the hawk, 3130 - 200 gives 2930, and the last pass is at 2900 ms. The pace comes
    // from time_jump_within at the bottom, which also shows that the pit costs no time.
    for (Millis time = 600ms; time < trip.time - 200ms; time += 100ms) {
        SCOPED_TRACE(time.count());
        ASSERT_TRUE(state().ride);
        ASSERT_EQ(game().speed_step, trip.speed);
        ASSERT_EQ(is_invincible(game()), trip.invulnerable);
        ASSERT_THAT(ride.y() - runner().y(), testing::AllOf(testing::Ge(0), testing::Le(90)));
        // In a jump or a fall the soles leave the mount, so their height is compared only while
        // both bodies are vertically still.
        const bool at_rest =
            std::abs(ride.body().velocity().y) < 1 && std::abs(runner().body().velocity().y) < 1;
        if (const auto back = back_of(trip.ride); back && at_rest) {
            ASSERT_NEAR(feet() - ride.y(), *back, 2);
        }
        ASSERT_NEAR(time_jump_within(99ms), 0, one_tick);
    }
    ASSERT_TRUE(wait_until([&] { return !state().ride_name; }, 400ms));
    expect_set_down();
    EXPECT_FALSE(ride.showing() && ride.screen_bounds().right() > 0);
    EXPECT_EQ(game().audio.playing(2), "");
}

// Training 7 with the master stretches the dog's ride from 2650 to 5050 ms, while the rocket keeps
// its 8050 ms under either rider.
INSTANTIATE_TEST_SUITE_P(
    , EachRide,
    testing::Values(
        on_hawk, on_dog, Trip{"turtle", Ride::tuttle, ObjectType::item_tuttle, 6, true, 2650ms}, on_rocket,
        Trip{"trained_dog_with_master", Ride::dog, ObjectType::item_dog, 8, false, 5050ms, Character::master,
             7},
        Trip{"turtle_with_dure", Ride::tuttle, ObjectType::item_tuttle, 6, true, 2650ms, Character::dure},
        Trip{"dog_with_dure", Ride::dog, ObjectType::item_dog, 8, false, 2650ms, Character::dure},
        Trip{"rocket_with_master", Ride::rocket, std::nullopt, 24, true, 8050ms, Character::master}),
    by_name);

TEST_F(Rides, AFlyingRideClimbsWhileTheFingerIsDown) {
    ASSERT_NO_FATAL_FAILURE(board(on_hawk));
    const double start = runner().y();
    press({5, 160});
    wait(499ms);
    // Held for about half a second, the finger lifts the rider by 30 * 6 = 180. After as long
    // without it, 30 * 2 = 60 of that is left, so the ride has sunk by 120.
    EXPECT_NEAR(runner().y(), start - 30 * 6, 7);
    release({5, 160});
    wait(499ms);
    EXPECT_NEAR(runner().y(), start - 30 * 2, 11);
}

TEST_F(Rides, ARiderJumpsLandsOnTheDogAgainAndLeavesOtherRidesStanding) {
    ASSERT_NO_FATAL_FAILURE(board(on_dog, TestMap::flat().put(95, ObjectType::item_tuttle, 5)));
    ASSERT_TRUE(approach(ObjectType::item_tuttle, -80));
    EXPECT_EQ(state().ride_name, Ride::dog);
    jump();
    // The first wait samples the rider in the air, the second after the landing, where the count
    // of jumps must be back at 0.
    wait(200ms);
    EXPECT_EQ(runner().sequence(), "jump");
    wait(600ms);
    EXPECT_EQ(runner().sequence(), "ride");
    EXPECT_EQ(game().jump_count, 0);
}

TEST_F(Rides, TheDogKeepsItsRiderAtThePitsFarEdgeAndUpAStep) {
    TestMap step = TestMap::flat();
    for (int column = 72; column < 100; column += 4) step.put(column, ObjectType::platform_center, 4);
    for (const TestMap& map : {TestMap::flat().pit(72, 12), TestMap::flat().pit(72, 36), step}) {
        ASSERT_NO_FATAL_FAILURE(board(on_dog, map));
        // wait_until returns as soon as its condition holds, so false means that the ride lasted
        // the full 2500 ms, just under the dog's 2650.
        EXPECT_FALSE(wait_until([&] { return !state().ride; }, 2500ms));
    }
}

TEST_F(Rides, TheZephraCloudCatchesALongFlightOverAPitOnce) {
    play(TestMap::flat().pit(first_column, 100));
    wait(2900ms);
    // Puts the flight two short of the limit, so the jump only has to last a little longer for the
    // cloud to come.
    state().zephra_time = balance.zephraTime - 2;
    jump();
    ASSERT_TRUE(wait_until([&] { return state().ride_zephra; }, 500ms));
    ASSERT_TRUE(wait_until([&] { return !state().ride_zephra; }, 1s));
    EXPECT_LT(runner().body().velocity().y, -400);
    EXPECT_EQ(game().jump_count, 0);
    EXPECT_FALSE(state().stop_timer_zephra || state().ride);
    // The pit is still below after the cloud has thrown the runner up. The clock's jump of -12
    // shows that no second catch follows.
    EXPECT_NEAR(time_jump_within(1500ms), -12, one_tick);
}

TEST_F(Rides, AHighFlightCelebratedOnADogSendsItAwayForTheZephraCloud) {
    ASSERT_NO_FATAL_FAILURE(board(on_dog));
    state().zephra = true;
    state().zephra_time = balance.zephraTime - 1;
    ASSERT_TRUE(wait_until([&] { return state().ride_zephra; }, 200ms));
    EXPECT_FALSE(state().ride || state().ride_name);
    EXPECT_FALSE(game().elements.rides[Ride::dog].body().active());
    wait(100ms);
    EXPECT_TRUE(game().elements.rides[Ride::cloud].body().active());
    // The cloud is in play but still ahead of the runner, so it comes in from the right.
    EXPECT_GT(game().elements.rides[Ride::cloud].x(), runner().x());
    expect_set_down();
}

TEST_F(Rides, LeavingTheRunEndsTheHawkAtAnyStep) {
    // Counted from the pickup, these fall at the start, in the middle and near the end of a flight
    // of some 3130 ms.
    for (const Millis time : {50ms, 1000ms, 2800ms}) {
        play(TestMap::flat().put(first_column, ObjectType::item_fly, at_chest));
        ASSERT_TRUE(approach(ObjectType::item_fly, 100));
        ASSERT_TRUE(wait_until([&] { return !in_play(ObjectType::item_fly); }, 1s));
        wait(time);
        suspend();
        wait(200ms);
        tap("btn_main.png");
        wait(4s);
        EXPECT_FALSE(game().elements.rides[Ride::hawk].showing());
        EXPECT_TRUE(runner().showing() && is_on_floor());
        EXPECT_FALSE(is_invincible(game()));
        EXPECT_EQ(game().speed_step, 1);
    }
}

TEST_F(Rides, ARocketThatIsCutShortTakesItsProtectionAlong) {
    give(RunItem::revival, 1);
    ASSERT_NO_FATAL_FAILURE(board(on_rocket));
    // Lets the clock run out in mid-flight. The revival packed before the run then answers the
    // pause, and the rocket's flags must be gone once it is used.
    state().game_time = 0.1;
    ASSERT_TRUE(wait_until([&] { return state().pause; }));
    wait(1s);
    tap("use_btn.png");
    EXPECT_FALSE(state().super_ride || state().headstart);
    wait(4500ms);
    expect_set_down();
}

}  // namespace
}  // namespace contacts
