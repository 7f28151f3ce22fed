// Each of the other characters, new and on its own, through one stage of every world and the join after it.
#include "app/balance.hpp"
#include "stage_test.hpp"

namespace zephra {
namespace {

struct Outing {
    Character character;
    int world;
};

class OtherCharacter : public StageTest, public testing::WithParamInterface<Outing> {};

TEST_P(OtherCharacter, PassesAStageOfTheWorldWithoutAHit) {
    const auto [character, world] = GetParam();
    // The characters share the stages out among them, so that as many as can be are met.
    const int stages = balance.stageSetForLevels[world - 1];
    const int number = (static_cast<int>(character) + world) % stages + 1;
    const std::vector<Leg> legs = play({.route = autopilot::stage_and_next(world, number),
                                        .player = {.character = character},
                                        .style = autopilot::Style::late,
                                        .window = autopilot::fair_window(world),
                                        .endless_time = true});
    ASSERT_EQ(legs.size(), 2u) << "the join was not reached";
    expect_faultless(legs);
}

std::vector<Outing> outings() {
    std::vector<Outing> all;
    for (const Character character : all_ids<Character>) {
        if (character == Character::zephra) continue;
        for (int world = 1; world <= std::ssize(balance.stageSetForLevels); ++world)
            all.push_back({character, world});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Characters, OtherCharacter, testing::ValuesIn(outings()), [](const auto& test) {
    return join(text_of(test.param.character), "_world", test.param.world);
});

}  // namespace
}  // namespace zephra
