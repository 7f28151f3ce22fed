/*
 * Lets the runner be hit and measures the time it costs and the invulnerability that follows.
 * HitTest runs into real hazards on a map, one for each row of its table, while DamageTest calls
 * the damage functions directly to control the moment of each hit.
 */
#include "game/run/damage.hpp"
#include "run_test.hpp"

namespace zephra {
namespace {

struct Hit {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::optional<ObjectType> hazard;  // a pit when absent
    int level;
    Character character;
    int skill;
    double loss;
};

class HitTest : public RunTest, public WithParamInterface<Hit> {};

TEST_P(HitTest, CostsItsTimeAndLeavesTwoSecondsOfInvulnerability) {
    const Hit& hit = GetParam();
    equip(hit.character);
    set_player(join("skill_decrease_damage = ", hit.skill));
    auto map = TestMap::flat();
    run_on(hit.hazard ? map.put(30, *hit.hazard, hit.level) : map.pit(30, 16));

    ASSERT_TRUE(wait_until([&] { return state().damage; }, 4s));
    // What is missing beyond the time played is the loss: with 60 at the start, 3 played and 47
    // left, it is 10.
    EXPECT_NEAR(game().max_time - game().gameVars.playTime - state().game_time, hit.loss, 1e-6);
    EXPECT_THAT(take_events(harness::Event::Kind::vibrate), SizeIs(1));
    EXPECT_TRUE(wait_until([&] { return !runner().showing(); }, 250ms));
    // Dung costs nothing and so shows no number, yet it makes the runner blink like the others.
    EXPECT_EQ(shows(join("-", hit.loss)), hit.loss > 0);

    // The wait for the blinking took up to 250ms, so this looks 1.7 to 1.95 seconds after the hit,
    // and the next check 2 to 2.25 seconds after it.
    wait(1700ms);
    EXPECT_TRUE(is_invincible(game()));
    wait(300ms);
    EXPECT_FALSE(is_invincible(game()));
    EXPECT_FALSE(wait_until([&] { return runner().alpha() < 1 || runner().tint() != engine::white; }, 1s));
    EXPECT_TRUE(on_floor());
    EXPECT_EQ(game().speed_step, 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HitTest,
                         Values(Hit{"Shuriken", ObjectType::shuriken, 4, Character::zephra, 1, 10},
                                Hit{"FireWithSkill", ObjectType::fire, 3, Character::zephra, 7, 8.2},
                                Hit{"Dung", ObjectType::dung, 3, Character::zephra, 1, 0},
                                Hit{"Pit", std::nullopt, 0, Character::dure, 1, 15},
                                Hit{"PitSoftenedForZephra", std::nullopt, 0, Character::zephra, 7, 10.1}),
                         [](const auto& each) { return each.param.name; });

using DamageTest = RunTest;

TEST_F(DamageTest, APetsGuardSoftensOneHit) {
    equip(Pet::chungdan);
    run();
    ASSERT_TRUE(wait_until([&] { return state().pet_decrease_damage > 0; }));
    // No time passes between the two hits, so the clock cannot drain and the difference is the
    // damage alone: 5 with the guard, then the full 10.
    for (const double loss : {10 - 5, 10}) {
        const double before = state().game_time;
        take_damage(game(), DamageKind::enemy);
        EXPECT_NEAR(before - state().game_time, loss, 1e-6);
    }
}

TEST_F(DamageTest, ASpellNeverOutlastsTheOneItInterruptsAndAPauseHoldsIt) {
    run();
    start_invincibility(game(), BlinkMode::red);
    wait(1s);
    // Asks for 4 seconds but gets only the one that the red spell has left. The 5 seconds of pause
    // do not count, so it ends between 900 and 1050ms after the resume.
    start_invincibility(game(), BlinkMode::blink, 4s);
    suspend();
    wait(5s);
    tap("btn_resume.png");
    wait(900ms);
    EXPECT_TRUE(is_invincible(game()));
    wait(150ms);
    EXPECT_FALSE(is_invincible(game()));
}

}  // namespace
}  // namespace zephra
