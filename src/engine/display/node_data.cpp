/*
 * Keeps the tree of nodes and the geometry that runs through it: to_parent maps a node's own
 * coordinates to its parent's, and to_screen builds on it upwards, extent downwards. move_to and
 * add_node also record the frames by which the painter decides whether to glide.
 */
#include "engine/display/node_data.hpp"

#include <cmath>
#include <numbers>

#include "engine/display/stage.hpp"

namespace engine {

Handlers& NodeData::listen() {
    if (!handlers) handlers = std::make_unique<Handlers>();
    return *handlers;
}

void NodeData::move_to(Vec2 target) {
    // Only the first move in a frame saves the old position: going from 0 to 5 and then to 8
    // leaves previous_position at 0.
    if (moved_frame != stage->frame) {
        moved_frame = stage->frame;
        previous_position = position;
    }
    position = target;
}

void NodeData::keep_anchor() {
    if (anchor && content) reference = content->box.at(*anchor);
}

Transform NodeData::to_parent(Vec2 at) const {
    Transform map{{scale.x, 0}, {0, scale.y}};
    if (rotation != 0) {
        const double angle = rotation * std::numbers::pi / 180;
        const double cos = std::cos(angle);
        const double sin = std::sin(angle);
        map = {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y};
    }
    // Puts the reference on `at`: with scale 2, no rotation, reference (10, 0) and `at` (100, 50),
    // the origin is (80, 50).
    map.origin = at - map.turn(reference);
    return map;
}

Transform NodeData::to_screen() const {
    return parent ? parent->to_screen() * to_parent() : to_parent();
}

Rect NodeData::extent() const {
    if (content) return content->box;
    std::optional<Rect> all;
    for (const NodeData* child : children) {
        // An empty group would stretch the box to its position.
        if (!child->content && child->children.empty()) continue;
        const Rect box = child->to_parent().bounds(child->extent());
        all = all ? all->united(box) : box;
    }
    return all.value_or(Rect{});
}

void NodeData::attach(NodeData& child) {
    child.parent = this;
    children.push_back(&child);
}

void NodeData::detach() {
    std::erase(parent->children, this);
    parent = nullptr;
}

NodeData& add_node(NodeData& parent, std::shared_ptr<Content> content) {
    NodeData& node = parent.stage->nodes.acquire();
    node.stage = parent.stage;
    node.shown_frame = node.stage->frame;
    node.content = std::move(content);
    parent.holder().attach(node);
    return node;
}

}  // namespace engine
