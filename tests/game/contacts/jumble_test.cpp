// The rules interrupt each other in more ways than can be listed, so these runs mix them at random.
#include "contact_test.hpp"

namespace contacts {
namespace {

using enum ObjectType;

TestMap jumble(engine::Random& random) {
    // The entry that stands twice is drawn twice as often as any other, 2 times in 20.
    constexpr std::array types{item_dog,
                               item_tuttle,
                               item_fly,
                               item_shield,
                               item_magnet,
                               tang1,
                               tang2,
                               dung,
                               fire,
                               shuriken,
                               knife,
                               cloud,
                               platform_bridge_2,
                               platform_center,
                               coin,
                               line,
                               buddha_small_line,
                               buddha_small_line,
                               song_line,
                               buddha_n_line};
    TestMap map = TestMap::flat();
    for (int column = 21; column < 1000; column += random.between(4, 14)) {
        // tang3 leads into the sky, where the floor's hazards are out of play, so it is kept rare
        // and out of the list.
        const ObjectType type = random.between(0, 60) == 0 ? tang3 : random.pick(types);
        map.put(column, type, random.between(2, 9));
    }
    for (int column = 60; column < 950; column += random.between(60, 200))
        map.pit(column, random.between(8, 30));
    return map;
}

// A state that is allowed for a while but not for good. `lasted` counts its current unbroken
// stretch and `longest` is the limit; a limit of zero means that it must not be found after any
// frame.
struct Spell {
    const char* name;
    bool (*holds)(const Game& game);
    Millis longest;
    Millis lasted{};
};

class Jumble : public ContactTest, public testing::WithParamInterface<Character> {};

TEST_P(Jumble, NeverTrapsTheRunner) {
    Spell spells[] = {
        {"weightless", [](const Game& game) { return game.runner.run.body().gravity_scale() == 0; }, 7s},
        {"hidden", [](const Game& game) { return !game.runner.run.visible(); }, 4s},
        {"unable to jump", [](const Game& game) { return game.state.jump_block; }, 3s},
        {"in a pit", [](const Game& game) { return game.runner.run.y() > 380; }, 1500ms},
        {"in the sky", [](const Game& game) { return game.state.sky; }, 8s},
        {"riding nothing", [](const Game& game) { return game.state.ride && !game.state.ride_name; }, 0s},
    };
    // Seeded with the character, so each one gets a course of its own that is the same on every
    // run and a failure can be repeated. Map, pet and key presses draw from this one generator in
    // turn, so an extra draw changes all that follow.
    engine::Random random(static_cast<int>(GetParam()));
    const TestMap map = jumble(random);
    // Every world gets the course, so the mix goes on if the run passes into the next one.
    maps.set_all_worlds(map);
    equip(GetParam());
    equip(random.pick(all_ids<Pet>));
    play(map);

    for (int frame = 0; frame < 60 * engine::frames_per_second; ++frame) {
        // Refilled in each frame, so the run does not end by timeout within its minute.
        state().game_time = game().max_time;
        // Releases are drawn about three times as often as presses, so a press is usually held for
        // some frames and then let go.
        if (random.between(0, 25) == 0) {
            press({5, 160});
        } else if (random.between(0, 8) == 0) {
            release({5, 160});
        }
        step();
        for (Spell& spell : spells) {
            // One frame without the state sets the count back to zero, so only an unbroken stretch
            // can reach the limit.
            spell.lasted = spell.holds(game()) ? spell.lasted + engine::frame_time : 0ms;
            ASSERT_LE(spell.lasted.count(), spell.longest.count()) << spell.name << " at frame " << frame;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Jumble, testing::ValuesIn(all_ids<Character>),
                         [](const auto& test) { return std::string(text_of(test.param)); });

}  // namespace
}  // namespace contacts
