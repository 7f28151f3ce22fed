#pragma once

#include <algorithm>

#include "support/game_test.hpp"
#include "support/test_maps.hpp"

namespace zephra {

using support::TestMap;
using namespace testing;

// The game on flat test maps, with an eye on the runner and its pet.
class CastTest : public support::GameTest {
protected:
    support::TestMaps maps{setup};

    void run_on(const TestMap& map = TestMap::flat()) {
        set_player("use_star = 0");
        maps.set_all_worlds(map);
        to_lobby();
        start_run();
    }

    State& state() { return game().state; }
    engine::Sprite runner() { return game().runner.run; }
    engine::Sprite pet() { return game().elements.pet; }

    bool stands() {
        const double soles = runner().y() + game().runner.v_height_bottom;
        return runner().showing() && std::abs(soles - 290) < 3 && std::abs(runner().body().velocity().y) < 1;
    }

    bool pet_sits_on_head() {
        const double head = runner().y() - game().runner.v_height_top;
        return stands() && std::abs(pet().y() - head) < 8 && std::abs(pet().body().velocity().y) < 1;
    }

    bool can_launch() { return game().elements.btn_launch.alpha() == 1; }

    // The run time that the next hit or fall takes, to within a tick of the clock.
    double next_loss() {
        double before = state().game_time;
        double loss = 0;
        const auto is_hurt = [&] {
            loss = std::exchange(before, state().game_time) - state().game_time;
            return loss > 1;
        };
        return wait_until(is_hurt) ? loss : 0;
    }

    void give_up() {
        choose("btn_pause.png");
        tap("btn_main.png");
        wait(2s);
    }

    // Something of everything, every twelve seconds or so.
    static TestMap obstacle_course() {
        TestMap map = TestMap::flat(1920);
        for (int lap = 0; lap < 1920; lap += 240) {
            map.put(lap + 30, ObjectType::shuriken, 4).put(lap + 80, ObjectType::dung, 3).pit(lap + 200, 16);
            map.put(lap + 130, ObjectType::ruby, 6).put(lap + 140, ObjectType::silver, 9);
        }
        return map;
    }
};

// Names each case of a table after its `id`.
inline constexpr auto by_id = [](const auto& info) { return std::string{text_of(info.param.id)}; };

inline int in_play(Game& game, ObjectType type) {
    return static_cast<int>(std::ranges::count_if(
        game.arr.pools[type].slots, [](const RunObject& slot) { return slot.body().active(); }));
}

}  // namespace zephra
