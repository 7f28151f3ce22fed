/*
 * Sends the runner into blades, dung, fire and pits under different protections and measures the
 * seconds lost and the guards used up. map_with lays out one hazard, raise sets the guards on the
 * running game, and guards_left reads back those that can be spent. The table in Meetings fixes
 * the order in which the guards answer; the single tests cover side effects such as slowing,
 * knocking blades away and jumping after a revival. Guards must be raised after play, since it
 * starts the run whose state they change.
 */
#include "contact_test.hpp"
#include "game/rules/power_ups.hpp"
#include "game/run/damage.hpp"
#include "game/run/speed.hpp"
#include "game/scene/magnet.hpp"

namespace contacts {
namespace {

enum class Hazard { shuriken, knife, dung, fire, pit };

// Single bits, so that a case can combine guards with | and a used one can be masked out.
enum Guard {
    shield = 1,
    top_speed = 2,
    decoy = 4,
    hands = 8,
    blinking = 16,
    pet_armed = 32,
};

// What is used up; the other guards must be left as they were.
struct Meeting {
    const char* name;
    Hazard hazard;
    int guards;
    double cost;
    int spent = 0;
};

TestMap map_with(Hazard hazard) {
    TestMap map = TestMap::flat();
    switch (hazard) {
        case Hazard::shuriken: return map.put(first_column, ObjectType::shuriken, at_chest);
        // The knife is placed in column 1 and not at first_column like the others.
        case Hazard::knife: return map.put(1, ObjectType::knife, at_chest);
        case Hazard::dung: return map.put(first_column, ObjectType::dung, at_foot);
        case Hazard::fire: return map.put(first_column, ObjectType::fire, at_foot);
        case Hazard::pit: return map.pit(first_column, 16);
    }
    return map;
}

class Hazards : public ContactTest {
protected:
    // top_speed and blinking are not reported, as they are not used up by a hit, so `spent` can
    // name only the other four. The pet counts as armed only while both of its reductions are
    // above zero.
    int guards_left() {
        const State& now = state();
        return (now.item_shield ? shield : 0) | (now.item_bunsin_count > 0 ? decoy : 0) |
               (now.item_buddha_hands_count > 0 ? hands : 0) |
               (now.pet_decrease_damage > 0 && now.pet_decrease_damage_fall > 0 ? pet_armed : 0);
    }

    // The timed guards last 20 seconds, well beyond the 4.5 seconds of the measurement.
    void raise(int guards) {
        if (guards & shield) run_protect(game(), 20s);
        if (guards & blinking) start_invincibility(game(), BlinkMode::blink, 20s);
        if (guards & pet_armed) state().pet_decrease_damage = state().pet_decrease_damage_fall = 5;
        if (guards & top_speed) {
            set_speed(game(), 12);
            state().speed_decrease_block = true;
        }
        // These two are written in either case, which also clears the counts that the items in
        // stock may have brought into the run.
        state().item_bunsin_count = guards & decoy ? 1 : 0;
        state().item_buddha_hands_count = guards & hands ? 1 : 0;
    }
};

class Meetings : public Hazards, public testing::WithParamInterface<Meeting> {};

TEST_P(Meetings, CostTheirTimeAndTheFirstGuardInLine) {
    const Meeting& meeting = GetParam();
    give(RunItem::bunsin, 1);
    give(RunItem::buddha_hands, 1);
    play(map_with(meeting.hazard));
    raise(meeting.guards);
    const int before = guards_left();

    // The cost is the largest change in a single frame, so the ordinary running of the clock does
    // not add up into it and stays within one_tick.
    EXPECT_NEAR(-time_jump_within(4500ms), meeting.cost, one_tick);
    // In shield_before_all the guards before are 1 + 4 + 32 = 37, as top speed is not counted;
    // without the shield 36 must remain.
    EXPECT_EQ(guards_left(), before & ~meeting.spent);

    // Guards that are still running are ended first, as the runner could not return to normal
    // speed while speed_decrease_block holds.
    end_invincibility(game());
    state().speed_decrease_block = false;
    wait(1s);
    expect_set_down();
}

using enum Hazard;
// Read together, the rows give the order. Against blades the shield comes first, then top speed or
// blinking, then the decoy, then the pet. In a pit the hands come even before the shield and the
// decoy does not help, while the hands do nothing against blades or fire.
INSTANTIATE_TEST_SUITE_P(
    , Meetings,
    testing::Values(Meeting{"shuriken", shuriken, hands, 10}, Meeting{"knife", knife, 0, 10},
                    Meeting{"fire", fire, decoy | hands, 10}, Meeting{"dung", dung, decoy, 0},
                    Meeting{"pit", pit, decoy, 12},
                    Meeting{"shield_before_all", shuriken, shield | top_speed | decoy | pet_armed, 0, shield},
                    Meeting{"top_speed_before_decoy", shuriken, top_speed | decoy | pet_armed, 0},
                    Meeting{"blinking_before_decoy", shuriken, blinking | decoy, 0},
                    Meeting{"decoy_before_pet", shuriken, decoy | pet_armed, 0, decoy},
                    Meeting{"pet_softens_a_blade", shuriken, pet_armed, 5, pet_armed},
                    Meeting{"pet_softens_fire", fire, pet_armed, 5, pet_armed},
                    Meeting{"shield_against_fire", fire, shield | pet_armed, 0, shield},
                    Meeting{"blinking_in_fire", fire, blinking, 0},
                    Meeting{"hands_before_shield", pit, hands | shield | pet_armed, 0, hands},
                    Meeting{"shield_in_a_pit", pit, shield | pet_armed, 0, shield},
                    Meeting{"blinking_in_a_pit", pit, blinking, 0},
                    Meeting{"pet_softens_a_fall", pit, pet_armed, 8, pet_armed}),
    by_name);

// Which blades are blocked is left to chance, so the score is checked by range and as a multiple
// of defenseBonus. The wait stops half a second before the 20 seconds of blinking end.
TEST_F(Hazards, VivoBlocksSomeBladesForScoreEvenWhenInvulnerableButNotBehindAShield) {
    constexpr int blades = 40;
    TestMap map = TestMap::flat();
    for (int i = 0; i < blades; ++i) map.put(first_column + 8 * i, ObjectType::shuriken, at_chest);
    equip(Character::vivo);
    play(map);
    raise(blinking | decoy);
    wait(20s - 500ms);
    EXPECT_THAT(game().run_score, testing::AllOf(testing::Ge(800), testing::Le(2400)));
    EXPECT_EQ(game().run_score % balance.defenseBonus, 0);

    play(map);
    for (int frame = 0; frame < 600; ++frame) {
        // Raised again in every frame because a blade uses the shield up; there must be no frame
        // without it.
        raise(shield);
        step();
    }
    EXPECT_EQ(game().run_score, 0);
}

TEST_F(Hazards, DungSlowsTheRunnerAndTheMusicForAMoment) {
    play(map_with(dung));
    ASSERT_TRUE(wait_until([&] { return state().slow; }));
    EXPECT_TRUE(shows("dung_2.png"));
    EXPECT_EQ(game().speed_step, 2);
    EXPECT_EQ(game().audio.pitch(1), 0.8);
    wait(850ms);
    EXPECT_EQ(game().speed_step, balance.speedNormal);
    EXPECT_EQ(game().audio.pitch(1), 1);
}

TEST_F(Hazards, FireThrowsUpOnlyARunnerThatItHurts) {
    // The braces turn the enumerator into an int: a braced list in a for loop needs elements of
    // one type.
    for (const int guards : {0, int{blinking}}) {
        play(map_with(fire));
        raise(guards);
        EXPECT_EQ(wait_until([&] { return feet() < floor_y - 100; }, 4s), guards == 0);
    }
}

// The dung at column 41 breaks the shield, yet the blade at 80 still costs nothing. Only the blade
// at 170, after the protection has run out, takes its 10 seconds.
TEST_F(Hazards, DungBurstsTheShieldButItsProtectionRunsOn) {
    play(map_with(dung)
             .put(20, ObjectType::item_shield, at_chest)
             .put(80, ObjectType::shuriken, at_chest)
             .put(170, ObjectType::shuriken, at_chest));
    EXPECT_NEAR(time_jump_within(6s), 0, one_tick);
    EXPECT_FALSE(state().item_shield);
    EXPECT_NEAR(time_jump_within(4s), -10, one_tick);
}

// Both modes keep the runner from harm, but the blade leaves play only in the mode without
// blinking.
TEST_F(Hazards, OnlyUnseenInvulnerabilityKnocksBladesAway) {
    for (const BlinkMode mode : {BlinkMode::none, BlinkMode::blink}) {
        play(map_with(shuriken));
        start_invincibility(game(), mode, 10s);
        ASSERT_TRUE(approach(ObjectType::shuriken, 100));
        wait(400ms);
        EXPECT_EQ(in_play(ObjectType::shuriken) == nullptr, mode == BlinkMode::none);
    }
}

TEST_F(Hazards, TheDasicsFieldStopsBladesButTheMagnetsDoesNot) {
    play(map_with(shuriken).put(20, ObjectType::item_magnet, at_chest));
    EXPECT_NEAR(time_jump_within(4s), -10, one_tick);

    play(map_with(shuriken));
    switch_field(game().elements.magnet_dasic, true);
    EXPECT_NEAR(time_jump_within(4s), 0, one_tick);
}

TEST_F(Hazards, AFallThatTakesTheLastSecondStillGivesTheJumpsBack) {
    give(RunItem::revival, 1);
    play(map_with(pit));
    // A fall costs 12 seconds, so with at most 12 left it empties the clock and brings up the
    // offer of a revival while the runner is still in the pit.
    state().game_time = 12;
    ASSERT_TRUE(wait_until([&] { return state().pause; }));
    wait(1s);
    tap("use_btn.png");
    ASSERT_TRUE(wait_until([&] { return state().ride; }));
    wait(4500ms);
    expect_set_down();
}

}  // namespace
}  // namespace contacts
