#pragma once

#include <algorithm>

#include "support/game_test.hpp"
#include "support/test_maps.hpp"

namespace contacts {

using namespace zephra;
using support::TestMap;

// Where the tests put what the runner is to meet, and the levels at which it meets things on the floor.
inline constexpr int first_column = 41;
inline constexpr int at_foot = 3;
inline constexpr int at_chest = 4;

class ContactTest : public support::GameTest {
protected:
    void play(const TestMap& map) {
        maps.set_world(1, map);
        to_lobby();
        start_run();
        take_events();
    }

    State& state() { return game().state; }
    engine::Sprite runner() { return game().runner.run; }
    double feet() { return runner().y() + game().runner.v_height_bottom; }

    bool is_on_floor() {
        return std::abs(feet() - floor_y) < 2 && std::abs(runner().body().velocity().y) < 1;
    }

    // The object of that type which is furthest along, or null.
    RunObject* in_play(ObjectType type) {
        RunObject* found = nullptr;
        for (RunObject& object : game().arr.pools[type].slots) {
            if (!object.node.visible() || !object.body().active()) continue;
            if (!found || object.node.x() > found->node.x()) found = &object;
        }
        return found;
    }

    [[nodiscard]] bool approach(ObjectType type, double distance) {
        return wait_until([&] { return in_play(type) && in_play(type)->node.x() >= runner().x() - distance; },
                          10s);
    }

    // The largest step that the run time takes in one frame. A tick of the clock may fall into the same
    // frame.
    double time_jump_within(Millis time) {
        double largest = 0;
        for (Millis waited{}; waited < time; waited += engine::frame_time) {
            const double before = state().game_time;
            step();
            const double change = state().game_time - before;
            if (std::abs(change) > std::abs(largest)) largest = change;
        }
        return largest;
    }
    static constexpr double one_tick = 0.15;

    int times_heard(std::string_view file) {
        return static_cast<int>(
            std::ranges::count_if(take_events(harness::Event::Kind::sound),
                                  [&](const auto& sound) { return sound.ends_with(file); }));
    }

    // What must hold after every ball, wire and ride.
    void expect_set_down() {
        ASSERT_TRUE(
            wait_until([&] { return is_on_floor() && game().speed_step == balance.speedNormal; }, 6s));
        wait(1100ms);
        EXPECT_TRUE(runner().showing());
        EXPECT_EQ(runner().sequence(), "run");
        EXPECT_FALSE(state().ride || state().fly || state().super_line || state().super_ride ||
                     state().super_speed);
        jump();
        wait(300ms);
        jump();
        wait(300ms);
        EXPECT_GT(floor_y - feet(), 195) << "a double jump";
    }

    static constexpr double floor_y = 290;
    support::TestMaps maps{setup};
};

// Names each case of a table by its `name`.
inline constexpr auto by_name = [](const auto& info) { return std::string(info.param.name); };

}  // namespace contacts
