#include "game/rules/companion.hpp"

#include "cast_test.hpp"

namespace zephra {
namespace {

using CompanionTest = CastTest;

TEST_F(CompanionTest, ReplacingPetsLeavesNothingOfThemBehind) {
    to_lobby();
    wait(1s);
    const auto census = [&] { return std::pair{engine().display.node_count(), game().physics.body_count()}; };
    const auto before = census();

    for (const Pet id : all_ids<Pet>) {
        EXPECT_TRUE(load_pet(game(), id));
        EXPECT_FALSE(load_pet(game(), id));
        wait(200ms);
        EXPECT_TRUE(shows(join("nm_", text_of(id))));
    }
    EXPECT_TRUE(load_pet(game(), std::nullopt));
    EXPECT_EQ(census(), before);
}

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
    };
    const std::pair<Character, Pet> pairs[] = {{Character::zephra, Pet::wopa},
                                               {Character::master, Pet::octo}};
    for (const auto& [wearer, hat] : pairs) {
        equip(wearer);
        equip(hat);
        for (const Mishap& mishap : mishaps) {
            SCOPED_TRACE(join(text_of(hat), " after a ", mishap.name));
            run_on(mishap.map);
            ASSERT_TRUE(wait_until([&] { return pet_sits_on_head(); }, 2s));
            ASSERT_TRUE(wait_until([&] { return !stands(); }, 4s));
            ASSERT_TRUE(wait_until([&] { return mishap.happens(state()); }, 1s));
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
    EXPECT_TRUE(wait_until([&] { return runner().y() < 250 - 108; }, 500ms));
}

TEST_F(CompanionTest, TheRunnerNeverEndsUpStandingOnItsPet) {
    equip(Pet::toad);
    run_on();
    wait(2s);
    jump();
    wait(200ms);
    pet().set_y(285).body().set_velocity(0, 0);

    EXPECT_TRUE(wait_until([&] { return pet_sits_on_head(); }, 2s));
    EXPECT_EQ(game().jump_count, 0);
}

TEST_F(CompanionTest, BadokHopsOverAPitAndItsFlowerPaysInsteadOfTripping) {
    equip(Pet::badok);
    run_on(TestMap::flat().put(40, ObjectType::dung, 3).pit(80, 40));
    ASSERT_TRUE(wait_until([&] { return game().run_score == 200; }, 4s));
    EXPECT_FALSE(state().slow);

    EXPECT_FALSE(wait_until([&] { return pet().y() > 340; }, 8s));
    EXPECT_NEAR(pet().y(), 265, 2);
}

}  // namespace
}  // namespace zephra
