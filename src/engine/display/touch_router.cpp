/*
 * Leads one finger's touch from press to release through the nodes under it. dispatch() opens it
 * with begin(), which offers the press front to back and makes its consumer the focus. Later
 * phases go to follow(), which delivers to that focus or, if nobody claimed the press, to what
 * lies under the finger now. deliver() asks a node's touch handler, then its content, then its
 * button handlers. These may remove nodes, so handles are checked again between the calls.
 */
#include "engine/display/touch_router.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/stage.hpp"

namespace engine {

// Lists the nodes under the point, the front child first and children before their parent. A group
// counts as hit when a child is, and a node without handlers reports its hit but is not listed.
static bool collect_hits(NodeData& node, Vec2 outer_point, std::vector<Node>& hits) {
    if (!node.drawn() && !node.hit_testable) return false;
    const Transform transform = node.to_parent();
    if (transform.determinant() == 0) return false;
    const Vec2 point = transform.undo(outer_point);
    if (node.clip && !node.clip->area.contains(point)) return false;

    bool hit = node.content && node.content->box.contains(point);
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        hit |= collect_hits(**child, point, hits);
    }
    if (hit && node.handlers) hits.emplace_back(node);
    return hit;
}

static Touch in_phase(Touch touch, Phase phase) {
    touch.phase = phase;
    return touch;
}

std::vector<Node> TouchRouter::hits(Vec2 position) const {
    std::vector<Node> nodes;
    collect_hits(*stage_.root, position, nodes);
    return nodes;
}

bool TouchRouter::is_under(Node node, Vec2 position) const {
    return std::ranges::count(hits(position), node) > 0;
}

void TouchRouter::dispatch(Touch touch) {
    touch.start = start_;
    // A second press while one is down cancels the first. A move or release with no press before
    // it goes nowhere.
    if (down_) follow(touch.began() ? in_phase(touch, Phase::cancelled) : touch);
    if (touch.began()) begin({Phase::began, touch.position, touch.position});
}

void TouchRouter::dispatch_wheel(Vec2 position, double notches) {
    for (const Node node : hits(position)) {
        // A button blocks touches, but the list that it lies in must still turn.
        for (NodeData* data = node.data(); data; data = data->parent) {
            if (data->content && data->content->wheel(*data, notches)) return;
        }
        if (node.data()->handlers->blocks) return;
    }
}

// The tap's taker is chosen now, so that a press which closes a panel cannot tap what the panel covered.
void TouchRouter::begin(const Touch& touch) {
    down_ = true;
    claimed_ = false;
    start_ = touch.position;
    focus_ = tap_target_ = {};
    for (const Node node : hits(touch.position)) {
        // A handler that ran earlier in this loop may have removed it.
        if (!node) continue;
        if (!tap_target_ && node.data()->handlers->tap) tap_target_ = node;
        if (deliver(node, touch)) {
            claimed_ = true;
            focus_ = node;
            return;
        }
    }
}

void TouchRouter::follow(const Touch& touch) {
    const Vec2 travel = touch.position - touch.start;
    if (std::max(std::abs(travel.x), std::abs(travel.y)) > tap_slop) tap_target_ = {};
    // Decided before delivery, since the handlers may move the target or cover it.
    const bool tapped = touch.phase == Phase::ended && tap_target_ && is_under(tap_target_, touch.start);
    down_ = !touch.over();

    hand_over_drag(touch);
    if (claimed_) {
        // The touch stays claimed even when the focus has been removed, so the rest of it does not
        // fall through to what lies behind.
        deliver(focus_, touch);
    } else {
        for (const Node node : hits(touch.position)) {
            if (deliver(node, touch)) break;
        }
    }
    if (tapped && tap_target_) run(tap_target_, tap_target_.data()->handlers->tap);
}

void TouchRouter::hand_over_drag(const Touch& touch) {
    if (!focus_) return;
    for (NodeData* ancestor = focus_.data()->parent; ancestor; ancestor = ancestor->parent) {
        if (ancestor->content && ancestor->content->takes_over(*ancestor, touch)) {
            // The ancestor becomes the focus first. The old focus gets a cancel, so its release
            // handler does not run, and follow() then delivers the touch itself to the ancestor.
            deliver(std::exchange(focus_, Node{*ancestor}), in_phase(touch, Phase::cancelled));
            return;
        }
    }
}

// Handlers and content are copied before they run: they may replace themselves or remove their node.
bool TouchRouter::deliver(Node node, const Touch& touch) {
    if (!node) return false;
    bool consumed = node.data()->handlers->blocks;
    if (const TouchHandler handler = node.data()->handlers->touch) {
        bool answer = true;  // one that throws has had its turn
        stage_.errors.guard([&] { answer = handler(touch); });
        consumed |= answer;
    }
    if (const auto content = node ? node.data()->content : nullptr) {
        stage_.errors.guard([&] { consumed |= content->touch(*node.data(), touch); });
    }
    // The button is asked first, as || would skip it once the touch was consumed.
    return deliver_as_button(node, touch) || consumed;
}

bool TouchRouter::deliver_as_button(Node node, const Touch& touch) {
    if (!node) return false;
    const NodeData& data = *node.data();
    const Handlers& handlers = *data.handlers;
    // Read before the handlers run, as they may remove the node.
    const bool is_button = handlers.press || handlers.release;
    const bool on_it = touch.began() || (node == focus_ && is_under(node, touch.position));

    if (data.content) data.content->set_held(on_it && data.enabled && !touch.over());
    if (touch.began()) {
        run(node, handlers.press);
    } else if (touch.phase == Phase::ended && on_it) {
        run(node, handlers.release);
    }
    return is_button;
}

void TouchRouter::run(Node node, Callback handler) {
    // A disabled node is stopped only here, after the touch has been offered, so it still
    // consumes.
    if (handler && node.enabled()) stage_.errors.guard(handler);
}

}  // namespace engine
