#pragma once

#include <algorithm>
#include <vector>

#include "support/game_test.hpp"
#include "support/test_maps.hpp"

namespace zephra {

using support::TestMap;
using namespace testing;

// The game on flat test maps.
class RunTest : public support::GameTest {
protected:
    support::TestMaps maps{setup};

    void run() {
        to_lobby();
        start_run();
    }
    void run_on(const TestMap& map) {
        maps.set_world(1, map);
        run();
    }

    State& state() { return game().state; }
    engine::Sprite runner() { return game().runner.run; }
    bool on_floor() { return std::abs(runner().y() - 250) < 2 && runner().body().velocity().y == 0; }

    // Where the objects of a type that are in play stand, from left to right.
    std::vector<engine::Vec2> positions(ObjectType type) {
        std::vector<engine::Vec2> found;
        for (const RunObject& object : game().arr.pools[type].slots) {
            if (object.body().active()) found.push_back(object.node.position());
        }
        std::ranges::sort(found, {}, &engine::Vec2::x);
        return found;
    }
};

}  // namespace zephra
