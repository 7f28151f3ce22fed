/*
 * Checks the skills of the pets, first that each one shows its effect somewhere on an obstacle
 * course, then the timing rules of single skills. The table pairs every pet with a predicate over
 * the game state, and EveryPet polls that predicate after each frame. PetSkillTest covers the
 * launch button, its cool-down and the skills that guard the runner, mostly by waiting until just
 * before and just after a known moment. The run time is rewritten during the tests so that a run
 * does not end while a cool-down is still going.
 */
#include "cast_test.hpp"
#include "game/run/damage.hpp"

namespace zephra {
namespace {

// The predicate is asked once a frame and has to be true only once, so it may describe a passing
// state. It is a plain function pointer, which a lambda without captures converts to.
struct PetAtWork {
    Pet id;
    bool (*acts)(Game&);
};

// The course has no gold, no magnets and no springboards of its own.
bool brings_gold(Game& game) {
    return game.run_gold >= 4;
}
bool brings_magnet(Game& game) {
    return game.state.item_magnet;
}
bool brings_time(Game& game) {
    // The test sets the time to 50 before each frame, so more than 52 afterwards can only come
    // from time being added.
    return game.state.game_time > 52;
}
bool raises_gold(Game& game) {
    return game.state.bonus_gold_rate > 1.2;
}
bool raises_score(Game& game) {
    return game.state.bonus_score_rate > 1.09;
}
bool performs(Game& game) {
    return game.elements.pet.sequence() == "action";
}
bool keeps_company(Game& game) {
    // y grows downwards, so the pet floats 100 above the runner: with the runner at 240 it must be
    // within 1 of 140.
    return game.elements.pet.showing() && std::abs(game.runner.run.y() - game.elements.pet.y() - 100) < 1;
}
bool plants_flower(Game& game) {
    return std::ranges::any_of(game.arr.pools[ObjectType::dung].slots,
                               [](const RunObject& dung) { return dung.flower.showing() && dung.speed > 1; });
}

const PetAtWork pets[] = {
    {Pet::dragon_gold, [](Game& game) { return game.state.sky; }},
    {Pet::dragon_red, [](Game& game) { return game.speed_step == 12; }},
    {Pet::dragon_blue, [](Game& game) { return in_play(game, ObjectType::tang1) == 3; }},
    {Pet::dasic, [](Game& game) { return game.elements.magnet_dasic.body().active(); }},
    {Pet::nin_v, [](Game& game) { return game.elements.pet.sequence() == "body"; }},
    {Pet::poong, [](Game& game) { return game.speed_step == 12 && game.state.super_pet; }},
    {Pet::butter_horang, brings_time},
    {Pet::butter_yellow, brings_time},
    {Pet::pig, brings_gold},
    {Pet::pig_gold, brings_gold},
    {Pet::pig_hell, brings_magnet},
    {Pet::pig_black, brings_magnet},
    {Pet::chungdan, performs},
    {Pet::hongdan, performs},
    {Pet::boson, performs},
    {Pet::wopa,
     [](Game& game) { return std::ranges::any_of(game.group.pet_ui.children(), &engine::Node::showing); }},
    {Pet::dog_bird, [](Game& game) { return game.run_score > 0 && game.elements.pet.x_scale() > 1.3; }},
    {Pet::octo, raises_gold},
    {Pet::toad, raises_gold},
    {Pet::snail, raises_score},
    {Pet::snail_non, raises_score},
    {Pet::badok, plants_flower},
    {Pet::anian, keeps_company},
    {Pet::tororo, keeps_company},
    {Pet::turtler, keeps_company},
};
// A pet added to the enum stops the build until it has a row here. Only the number of rows is
// compared, not the ids in them.
static_assert(std::size(pets) == id_count<Pet>);

class EveryPet : public CastTest, public WithParamInterface<PetAtWork> {};

TEST_P(EveryPet, RunsAMinuteAndShowsItsSkill) {
    equip(GetParam().id, 16);
    run_on(obstacle_course());

    bool acted = false;
    // The limit is worked out anew on each pass: 5400 frames until the skill has shown, 3600 once
    // it has. A skill first seen at frame 4000 therefore ends the loop at the next check.
    for (int frame = 0; frame < 60 * (acted ? 60 : 90); ++frame) {
        // Held at 50 so that the run cannot time out, and so that brings_time has a fixed value to
        // compare with.
        state().game_time = 50;
        can_launch() && stands() ? tap("nin_button") : step();
        acted = acted || GetParam().acts(game());
    }
    EXPECT_TRUE(acted);

    give_up();
    EXPECT_TRUE(shows(join("nm_", text_of(GetParam().id))));
    // Leaving the run must also clear pet_action, or the pet's work would go on after it.
    EXPECT_FALSE(game().ti.pet_action);
}

INSTANTIATE_TEST_SUITE_P(Cast, EveryPet, ValuesIn(pets), by_id);

class PetSkillTest : public CastTest {
protected:
    // A failed ASSERT returns from this helper only; the calling test goes on. The time is
    // refilled because the cool-down has used up part of it.
    void launch_when_ready() {
        ASSERT_TRUE(wait_until([&] { return can_launch(); }, 45s));
        state().game_time = 60;
        tap("nin_button");
    }

    // Blades every six columns up to, but not including, column 168. Starting at 150 gives three:
    // 150, 156 and 162.
    static TestMap blades_from(int first_column) {
        TestMap map = TestMap::flat();
        for (int column = first_column; column < 168; column += 6) map.put(column, ObjectType::shuriken, 8);
        return map;
    }
};

// The ten-second pause is longer than the whole eight-second cool-down, so a cool-down that ran on
// would have the button ready on resuming. Without the pause, 360 + 7300 ms is still short of
// eight seconds, and the next 700 ms go past it.
TEST_F(PetSkillTest, TheButtonComesAfterEachCoolDownWhichAPauseHolds) {
    equip(Pet::nin_v, 20);  // eight seconds
    run_on(blades_from(150));
    wait(7800ms);
    EXPECT_FALSE(shows("nin_button"));
    launch_when_ready();
    EXPECT_GT(in_play(game(), ObjectType::shuriken), 1);
    wait(360ms);
    EXPECT_EQ(in_play(game(), ObjectType::shuriken), 0);

    choose("btn_pause.png");
    wait(10s);
    tap("btn_resume.png");
    wait(7300ms);
    EXPECT_FALSE(shows("nin_button"));
    EXPECT_EQ(pet().x(), 450);
    EXPECT_TRUE(wait_until([&] { return can_launch(); }, 700ms));
}

TEST_F(PetSkillTest, ATapWhileTheButtonFadesInIsIgnored) {
    equip(Pet::nin_v, 20);
    run_on();
    const engine::Node button = game().elements.btn_launch;
    // Catches the button between its first visible frame and full opacity, the only span in which
    // the tap must do nothing.
    ASSERT_TRUE(wait_until([&] { return button.alpha() > 0; }, 9s));
    ASSERT_LT(button.alpha(), 1);
    tap("nin_button");
    EXPECT_TRUE(state().possible_pet_skill);
    EXPECT_NE(pet().sequence(), "body");
    ASSERT_TRUE(wait_until([&] { return can_launch(); }, 250ms));
    tap("nin_button");
    EXPECT_FALSE(state().possible_pet_skill);
    EXPECT_EQ(pet().sequence(), "body");
}

// The cool-down and the button are separate: possible_pet_skill turns true in the sky, but the
// button waits until the runner has landed.
TEST_F(PetSkillTest, ACoolDownThatEndsInTheSkyShowsTheButtonOnlyBackOnTheGround) {
    equip(Pet::nin_v, 20);
    run_on(TestMap::flat().put(110, ObjectType::tang3, 3));
    ASSERT_TRUE(wait_until([&] { return state().sky; }, 9s));
    ASSERT_TRUE(wait_until([&] { return state().possible_pet_skill; }, 9s));
    EXPECT_TRUE(state().sky);
    EXPECT_FALSE(shows("nin_button"));
    ASSERT_TRUE(wait_until([&] { return !state().sky; }, 6s));
    EXPECT_TRUE(wait_until([&] { return can_launch(); }, 300ms));
}

TEST_F(PetSkillTest, PoongsBurstProtectsFromTheTapUntilJustAfterItsEnd) {
    equip(Pet::poong, 20);  // six seconds
    run_on();
    launch_when_ready();
    // A wait that fails is the wanted result here: in 7.1 seconds no vulnerable frame was found,
    // so the protection covers the six-second burst and about a second more.
    EXPECT_FALSE(wait_until([&] { return !is_invincible(game()); }, 7100ms));
    EXPECT_TRUE(wait_until([&] { return game().speed_step == 4 && !is_invincible(game()); }, 2s));
    EXPECT_EQ(pet().x_scale(), 1);
}

TEST_F(PetSkillTest, TheDasicsFieldDoesNotOutliveItsRun) {
    equip(Pet::dasic, 20);
    run_on();
    launch_when_ready();
    wait(1s);
    // Ends the run by timeout while the field is still on, so switching it off falls to the end of
    // the run and not to the skill's own timer.
    state().game_time = 0.1;
    wait(2s);
    ASSERT_TRUE(state().game_over);
    EXPECT_FALSE(game().elements.magnet_dasic.body().active());
    EXPECT_FALSE(game().elements.pet_shield.showing());
    EXPECT_EQ(pet().x(), game().W);
}

// The first hazard comes after the guard has had time to arm, the second only 80 columns later,
// before it is ready again. For chungdan the losses are 10 - 5 = 5 and then the full 10; for
// hongdan 3.3 and then 10.
TEST_F(PetSkillTest, AGuardSoftensOneHitAndThenHasToArmAgain) {
    struct Case {
        Pet id;
        int armed_column;
        ObjectType hazard;
        int level;
        double softened;
    };
    for (const Case& c : {Case{Pet::chungdan, 440, ObjectType::shuriken, 4, 10 - 5},
                          Case{Pet::hongdan, 840, ObjectType::fire, 3, 10 - 6.7}}) {
        equip(c.id);
        run_on(TestMap::flat()
                   .put(c.armed_column, c.hazard, c.level)
                   .put(c.armed_column + 80, c.hazard, c.level));
        // Enough time for a late column to be reached before the run ends.
        state().game_time = 200;
        wait(15s);
        EXPECT_NEAR(next_loss(), c.softened, 0.2) << text_of(c.id);
        EXPECT_NEAR(next_loss(), 10, 0.2) << text_of(c.id);
    }
}

// The pet steps forward from 360 to 470 to meet the first blade, and no damage may show for two
// seconds. The second blade then costs the full 10.
TEST_F(PetSkillTest, TheBosonStopsOneBladeAndLetsTheNextThrough) {
    equip(Pet::boson, 20);  // fourteen seconds
    run_on(TestMap::flat().put(320, ObjectType::shuriken, 4).put(400, ObjectType::shuriken, 4));
    ASSERT_TRUE(wait_until([&] { return pet().sequence() == "action"; }));
    EXPECT_EQ(pet().x(), 360);
    EXPECT_FALSE(wait_until([&] { return state().damage; }, 2s));
    EXPECT_EQ(pet().x(), 470);
    EXPECT_NEAR(next_loss(), 10, 0.2);
}

}  // namespace
}  // namespace zephra
