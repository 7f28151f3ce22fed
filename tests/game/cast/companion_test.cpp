/*
 * Checks the pets that accompany the runner: how they are swapped, how each is built, and how they
 * get along with him during a run. In the lobby pets are loaded directly and their scale, place
 * and body compared with a table. In a run they are equipped beforehand, and the tests wait for a
 * situation to arise and then for the pet to settle again. Several of these rest on
 * pet_sits_on_head, which also requires the runner himself to be standing.
 */
#include "game/rules/companion.hpp"

#include "cast_test.hpp"

namespace zephra {
namespace {

using CompanionTest = CastTest;

TEST_F(CompanionTest, ReplacingPetsLeavesNothingOfThemBehind) {
    to_lobby();
    wait(1s);
    // Counts display nodes and physics bodies, so that a leftover of either kind shows up.
    const auto census = [&] { return std::pair{engine().display.node_count(), game().physics.body_count()}; };
    const auto before = census();

    for (const Pet id : all_ids<Pet>) {
        EXPECT_TRUE(load_pet(game(), id));
        // Loading the pet that is already there reports false, which tells a caller that nothing
        // was swapped.
        EXPECT_FALSE(load_pet(game(), id));
        wait(200ms);
        EXPECT_TRUE(shows(join("nm_", text_of(id))));
    }
    EXPECT_TRUE(load_pet(game(), std::nullopt));
    // Compared without a further wait, so the last pet's nodes and body must go at once.
    EXPECT_EQ(census(), before);
}

// What a pet's family decides. A pet without a body takes part in no contact.
struct Build {
    Pet id;
    double scale;
    double x;  // at home in the lobby; from the right edge where negative or zero
    bool behind = false;
    // Empty means that the pet must have no body at all; the two flags after it then go unchecked.
    std::optional<engine::Filter> filter = std::nullopt;
    bool sensor = false;
    bool active = false;
};

constexpr Build dragon(Pet id) {
    return {id, 1, 450, true};
}
// Home is 80 in from the right edge. Walkers have a solid, active body with the runner's filter.
constexpr Build walker(Pet id) {
    return {id, 0.8, -80, false, runner_filter, false, true};
}

TEST_F(CompanionTest, EachPetIsBuiltAsItsFamilyRequires) {
    const Build builds[] = {
        dragon(Pet::dragon_blue),
        dragon(Pet::dragon_red),
        dragon(Pet::dragon_gold),
        {Pet::poong, 1, 500},
        {Pet::nin_v, 0.8, 450},
        {Pet::dasic, 1, 0, true, ghost_filter, true, false},
        {Pet::dog_bird, (120 + 9) / 200.0, 470, false, ghost_filter, true, true},
        {Pet::boson, 0.8, 470, false, ghost_filter, true, false},
        walker(Pet::toad),
        walker(Pet::wopa),
        walker(Pet::octo),
        walker(Pet::snail),
        walker(Pet::snail_non),
        {Pet::butter_yellow, 0.8, 450},
        {Pet::pig_hell, 0.8, 450},
        {Pet::badok, 0.7, 200, false, runner_filter, false, true},
        {Pet::chungdan, 0.5, 470},
        {Pet::hongdan, 0.7, 470},
        {Pet::tororo, 0.8, 470},
    };
    to_lobby();
    for (const Build& build : builds) {
        SCOPED_TRACE(text_of(build.id));
        load_pet(game(), build.id);
        // Gives the pet time to reach its home before its place is measured.
        wait(1100ms);
        EXPECT_DOUBLE_EQ(pet().x_scale(), build.scale);
        // Homes are laid out for a run. In the lobby the runner stands by the screen's edge, and a pet keeps
        // its distance from him as if he stood at 585, clear of the menu buttons.
        const double lobby_runner_x = 585;
        const double runner_x = game().runner.run.x();
        // A home of 450 lies 135 left of 585, so the pet is expected 135 left of wherever the
        // runner stands. A home of -80 is measured from the screen's width instead.
        EXPECT_NEAR(pet().x(), build.x > 0 ? runner_x + build.x - lobby_runner_x : game().W + build.x, 0.2);
        EXPECT_EQ(pet().parent() == game().group.bg, build.behind);
        const engine::Body body = pet().body();
        // Stops the test on a mismatch, because the lines below read both the body and the filter.
        ASSERT_EQ(static_cast<bool>(body), build.filter.has_value());
        if (!body) continue;
        EXPECT_EQ(body.filter(), *build.filter);
        EXPECT_EQ(body.sensor(), build.sensor);
        EXPECT_EQ(body.active(), build.active);
    }
}

TEST_F(CompanionTest, APetTakenOnDuringARunFliesInFromTheEdge) {
    run_on();
    wait(1s);
    load_pet(game(), Pet::boson);
    // Checked before another frame passes, while the pet is still 100 beyond the edge. During a
    // run its home is the plain 470, without the lobby's shift.
    EXPECT_NEAR(pet().x(), game().W + 100, 0.01);
    wait(200ms);
    EXPECT_NEAR(pet().x(), 470, 0.01);
}

// Something that parts the pet from the runner: a map that brings it about and the sign in the
// state that it has happened.
struct Mishap {
    const char* name;
    TestMap map;
    bool (*happens)(const State&);
};

TEST_F(CompanionTest, AWalkingPetFindsItsWayBackOntoTheRunnersHead) {
    const Mishap mishaps[] = {
        {"pit", TestMap::flat().pit(40, 16), [](const State& state) { return state.damage; }},
        {"wire", TestMap::flat().put(53, ObjectType::line, 1).put(41, ObjectType::tang2, 4),
         [](const State& state) { return state.jump_line; }},
        {"sky", TestMap::flat().put(40, ObjectType::tang3, 4), [](const State& state) { return state.sky; }},
        {"decoy", TestMap::flat().put(40, ObjectType::shuriken, 4),
         [](const State& state) { return state.item_bunsin_count == 1; }},
    };
    const std::pair<Character, Pet> pairs[] = {{Character::zephra, Pet::wopa},
                                               {Character::master, Pet::octo}};
    for (const auto& [wearer, hat] : pairs) {
        equip(wearer);
        equip(hat);
        for (const Mishap& mishap : mishaps) {
            SCOPED_TRACE(join(text_of(hat), " after a ", mishap.name));
            // Given again for each run, since the decoy case waits for the count of this item to
            // reach 1.
            give(RunItem::bunsin, 1);
            run_on(mishap.map);
            ASSERT_TRUE(wait_until([&] { return pet_sits_on_head(); }, 2s));
            ASSERT_TRUE(wait_until([&] { return !stands(); }, 4s));
            ASSERT_TRUE(wait_until([&] { return mishap.happens(state()); }, 1s));
            // Without this pause a pet that had not yet been thrown off would pass the next check
            // straight away.
            wait(1s);
            EXPECT_TRUE(wait_until([&] { return pet_sits_on_head(); }, 12s));
            EXPECT_EQ(pet().sequence(), "idle");
        }
    }
}

TEST_F(CompanionTest, APetOnItsHeadDoesNotShortenTheRunnersJump) {
    equip(Pet::snail);
    run_on();
    ASSERT_TRUE(wait_until([&] { return pet_sits_on_head(); }, 2s));
    jump();
    // Smaller y is higher: he must rise above 142 within half a second, with the pet's body
    // resting on him.
    EXPECT_TRUE(wait_until([&] { return runner().y() < 250 - 108; }, 500ms));
}

TEST_F(CompanionTest, TheRunnerNeverEndsUpStandingOnItsPet) {
    equip(Pet::toad);
    run_on();
    wait(2s);
    jump();
    wait(200ms);
    // Puts the pet at rest close to the floor, which is at 290, while the runner is in the air
    // above it. He then comes down where it stands.
    pet().set_y(285).body().set_velocity(0, 0);

    EXPECT_TRUE(wait_until([&] { return pet_sits_on_head(); }, 2s));
    // A count of 0 means the landing was recognised and he can jump afresh.
    EXPECT_EQ(game().jump_count, 0);
}

TEST_F(CompanionTest, BadokHopsOverAPitAndItsFlowerPaysInsteadOfTripping) {
    equip(Pet::badok);
    run_on(TestMap::flat().put(40, ObjectType::dung, 3).pit(80, 40));
    ASSERT_TRUE(wait_until([&] { return game().run_score == 200; }, 4s));
    EXPECT_FALSE(state().slow);

    // Expects the wait to fail: for 8 seconds the pet must not drop more than 50 below the floor
    // at 290, as it would in the pit.
    EXPECT_FALSE(wait_until([&] { return pet().y() > 340; }, 8s));
    EXPECT_NEAR(pet().y(), 265, 2);
}

}  // namespace
}  // namespace zephra
