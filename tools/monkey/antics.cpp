/*
 * Plays the game at random through an Outing, which supplies the dice, the screen, the input and
 * the log. fool_around draws one weighted antic per call, most of them aimed at controls found in
 * the display tree at that moment; play_blindly taps or holds one of two fixed points without
 * looking. Choices are drawn from the outing's dice, so adding or reordering a draw changes all
 * that follows from the same rolls.
 */
#include "monkey/antics.hpp"

#include <cmath>
#include <numeric>

#include "app/text.hpp"
#include "engine/display/node_data.hpp"

namespace monkey {
namespace {

using namespace std::chrono_literals;
using zephra::join;

// Besides well-formed answers there are messages of the wrong shape, fields of the wrong type and
// a text that does not parse. Some messages are JSON inside a JSON string, hence the escaped
// quotes.
constexpr std::array bridge_events{
    R"({"name": "init", "status": "login"})",
    R"({"name": "init", "status": "logout"})",
    R"({"name": "login", "status": true})",
    R"({"name": "login", "status": false})",
    R"({"name": "local_user", "message": "{\"user_id\": \"7\"}"})",
    R"({"name": "local_user", "message": "{\"user_id\": 8}"})",
    R"({"name": "local_user", "message": "[]"})",
    R"({"name": "local_user", "type": "app_friends", "status": true, "message": "[{\"user_id\": 8}]"})",
    R"({"name": "app_friends", "status": true, "message": "[]"})",
    R"({"name": "local_user", "type": "send_kakaostory"})",
    R"({"name": "local_user", "type": "error", "message": "Something failed"})",
    R"({"name": "kakao_error", "status": -16})",
    R"({"name": "logout", "status": true})",
    R"({"name": "unregister", "status": false})",
    R"({"name": 5, "type": [], "status": {}})",
    "no JSON",
};

std::string text_of(Vec2 at) {
    return join(std::round(at.x), " ", std::round(at.y));
}

Vec2 point_in(Outing& outing, const engine::Rect& box) {
    return {box.x + outing.dice.fraction() * box.width, box.y + outing.dice.fraction() * box.height};
}

Vec2 anywhere(Outing& outing) {
    return point_in(outing, outing.engine().display.bounds());
}

// Back to front, and including the areas that draw nothing.
void find_controls(const engine::NodeData& node, const engine::Rect& screen,
                   std::vector<engine::Rect>& found) {
    // Leaves out the whole branch, children included.
    if (!node.drawn() && !node.hit_testable) return;
    if (node.handlers) {
        // Cut to the screen, so that a point picked in it can be touched; a control that lies
        // wholly outside is dropped.
        const engine::Rect seen = node.to_screen().bounds(node.extent()).intersection(screen);
        if (!seen.empty()) found.push_back(seen);
    }
    // Children come after their parent, which keeps the frontmost at the end of the list, where
    // on_a_control looks for them.
    for (const engine::NodeData* child : node.children) find_controls(*child, screen, found);
}

// Often one of the frontmost, since a popup leaves only a few of them within reach.
Vec2 on_a_control(Outing& outing) {
    constexpr int frontmost = 4;
    const engine::Display& display = outing.engine().display;
    std::vector<engine::Rect> controls;
    find_controls(*display.stage().data(), display.bounds(), controls);
    if (controls.empty()) return anywhere(outing);

    const int last = static_cast<int>(controls.size()) - 1;
    // With 10 controls, last is 9 and the choice narrows to 5 and up. With few controls the lower
    // end stays at 0.
    const int first = outing.one_in(3) ? std::max(0, last - frontmost) : 0;
    return point_in(outing, controls[outing.dice.between(first, last)]);
}

void tap(Outing& outing, Vec2 at) {
    std::string name;
    for (const harness::Thing& thing : outing.screen()) {
        // Later matches replace earlier ones, so the log gets the last of them, or an empty name
        // where no control lies.
        if (thing.box.contains(at) && thing.node.data()->handlers) name = thing.image;
    }
    outing.note(join("tap ", text_of(at), " ", name));
    outing.tap(at);
}

void tap_a_control(Outing& outing) {
    tap(outing, on_a_control(outing));
}

void tap_anywhere(Outing& outing) {
    tap(outing, anywhere(outing));
}

void double_tap(Outing& outing) {
    const Vec2 at = on_a_control(outing);
    // Both taps go to the same point, even if the first has changed what lies there.
    tap(outing, at);
    outing.wait(outing.dice.between(0, 8) * engine::frame_time);
    tap(outing, at);
}

void tap_twice_in_a_frame(Outing& outing) {
    // Both points are chosen before the first press, and the only step comes after the second
    // release, so the game gets both touches in one frame.
    for (const Vec2 at : {on_a_control(outing), on_a_control(outing)}) {
        outing.note("flick " + text_of(at));
        outing.press(at);
        outing.release(at);
    }
    outing.step();
}

void hold_at(Outing& outing, Vec2 at) {
    // Multiples of 50 ms, 1500 ms at most.
    const Millis time = outing.dice.between(1, 30) * 50ms;
    outing.note(join("hold ", text_of(at), " for ", time.count()));
    outing.press(at);
    outing.wait(time);
    outing.release(at);
    outing.step();
}

void hold(Outing& outing) {
    hold_at(outing, on_a_control(outing));
}

void drag(Outing& outing) {
    const Vec2 from = on_a_control(outing);
    const Vec2 to = anywhere(outing);
    outing.note(join("drag ", text_of(from), " to ", text_of(to)));
    outing.drag(from, to, outing.dice.between(1, 6) * 50ms);
}

void put_away(Outing& outing) {
    outing.take_a_break(std::chrono::seconds{outing.dice.between(0, 900)});
}

void press_back(Outing& outing) {
    outing.note("back key");
    outing.press_back();
}

void send_bridge_event(Outing& outing) {
    // Without a bridge the turn passes and nothing is logged.
    if (!outing.device().bridge()) return;
    const char* event = outing.dice.pick(bridge_events);
    outing.note(event);
    outing.bridge(event);
}

// Only now and then, or nothing would have the time to pile up.
void restart(Outing& outing) {
    if (outing.one_in(4)) outing.start();
}

struct Antic {
    int weight;
    void (*act)(Outing&);
};

// Weights are shares of their sum, now 531, so a new entry makes all others a little rarer.
constexpr Antic antics[] = {
    {300, tap_a_control}, {50, tap_anywhere}, {50, double_tap}, {30, tap_twice_in_a_frame}, {20, hold},
    {25, drag},           {10, put_away},     {15, press_back}, {30, send_bridge_event},    {1, restart},
};
constexpr int total_weight = std::accumulate(std::begin(antics), std::end(antics), 0,
                                             [](int sum, const Antic& antic) { return sum + antic.weight; });

}  // namespace

void fool_around(Outing& outing) {
    int roll = outing.dice.between(1, total_weight);
    for (const Antic& antic : antics) {
        // Each weight is taken off the roll until nothing is left: 340 - 300 = 40, then 40 - 50 =
        // -10, so 340 means tap_anywhere. The roll is never above the sum of the weights, so one
        // antic is always reached.
        if ((roll -= antic.weight) <= 0) return antic.act(outing);
    }
}

void play_blindly(Outing& outing) {
    const Vec2 at = outing.one_in(8) ? launch_button : open_field;
    if (outing.one_in(6)) return hold_at(outing, at);
    outing.note("tap " + text_of(at));
    outing.tap(at);
}

}  // namespace monkey
