/*
 * Turns calls on a Node handle into changes and lookups on the NodeData behind it. Setters go
 * through change(), which does nothing on a gone object and returns the handle for chaining; plain
 * getters go through read(), which then answers a value-initialised default. A change that may
 * bring an object into view, or that moves its reference point, also stamps shown_frame, by which
 * the painter knows not to glide it. Touch setters only fill the handler record that the touch
 * router reads later.
 */
#include "engine/display/node.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/display/group.hpp"
#include "engine/display/stage.hpp"

namespace engine {
namespace {

template <typename Change>
Node change(const Node& handle, Change apply) {
    if (NodeData* node = handle.data()) apply(*node);
    return handle;
}

template <typename Value>
Value read(const Node& handle, Value NodeData::*member) {
    const NodeData* node = handle.data();
    return node ? node->*member : Value{};
}

// Moves the reference point without moving the picture. The old reference must still be in place
// when the new one is mapped into the parent's coordinates, so position is computed first. With
// scale 2, no rotation, position (100, 100) and reference (0, 0), a new reference of (10, 0) gives
// position (120, 100), and the origin stays at (100, 100).
void move_reference(NodeData& node, Vec2 reference) {
    node.position = node.to_parent()(reference);
    node.reference = reference;
    node.shown_frame = node.stage->frame;
}

void set_look(NodeData& node, bool visible, double alpha) {
    // Asked before the fields change: an object that was not drawn until now has no earlier place
    // on the screen to glide from.
    if (!node.drawn()) node.shown_frame = node.stage->frame;
    node.visible = visible;
    node.alpha = std::clamp(alpha, 0.0, 1.0);
}

void release_tree(NodeData& node) {
    // The list is emptied before the walk, and children go before their parent. The stage is
    // reached through the node, so the node's own release comes last.
    for (NodeData* child : std::exchange(node.children, {})) release_tree(*child);
    node.body.remove();
    node.stage->nodes.release(node);
}

}  // namespace

Node::Node(NodeData& data) : ref_(data) {}

NodeData* Node::data() const {
    return ref_.get();
}

// Place and size

Vec2 Node::position() const {
    return read(*this, &NodeData::position);
}

Node Node::move_to(Vec2 position) const {
    // The physics world would abort on it.
    if (!std::isfinite(position.x + position.y)) throw std::invalid_argument("a position is not a number");
    return change(*this, [&](NodeData& node) { node.move_to(position); });
}

double Node::x_scale() const {
    return read(*this, &NodeData::scale).x;
}

double Node::y_scale() const {
    return read(*this, &NodeData::scale).y;
}

double Node::rotation() const {
    return read(*this, &NodeData::rotation);
}

// The painter spreads only position over a frame; a new scale or rotation shows at once.
Node Node::set_scale(double x_scale, double y_scale) const {
    return change(*this, [&](NodeData& node) { node.scale = {x_scale, y_scale}; });
}

Node Node::set_rotation(double degrees) const {
    return change(*this, [&](NodeData& node) { node.rotation = degrees; });
}

Vec2 Node::size() const {
    return data() ? data()->extent().size() : Vec2{};
}

Node Node::set_size(double width, double height) const {
    return change(*this, [&](NodeData& node) {
        // keep_anchor must follow the resize, as it reads the new box. The position stays, so a
        // picture anchored at top_left grows to the right and down.
        if (node.content) node.content->resize({std::max(width, 0.0), std::max(height, 0.0)});
        node.keep_anchor();
    });
}

Node Node::set_anchor(Anchor anchor) const {
    return change(*this, [&](NodeData& node) {
        node.anchor = anchor;
        move_reference(node, node.extent().at(anchor));
    });
}

Node Node::set_reference(double x, double y) const {
    return change(*this, [&](NodeData& node) {
        // Otherwise a later resize would put the reference back at the old anchor.
        node.anchor.reset();
        move_reference(node, {x, y});
    });
}

Rect Node::screen_bounds() const {
    return data() ? data()->to_screen().bounds(data()->extent()) : Rect{};
}

Vec2 Node::to_screen(Vec2 local) const {
    return data() ? data()->to_screen()(local) : Vec2{};
}

Vec2 Node::to_local(Vec2 screen) const {
    return data() ? data()->to_screen().undo(screen) : Vec2{};
}

// Look

double Node::alpha() const {
    return read(*this, &NodeData::alpha);
}

bool Node::visible() const {
    return read(*this, &NodeData::visible);
}

Color Node::tint() const {
    return read(*this, &NodeData::tint);
}

bool Node::showing() const {
    // The climb stops at the root or at the first node that is not drawn, so the last test answers
    // for the whole chain.
    const NodeData* node = data();
    while (node && node->drawn() && node->parent) node = node->parent;
    return node && node->drawn();
}

Node Node::set_alpha(double alpha) const {
    return change(*this, [&](NodeData& node) { set_look(node, node.visible, alpha); });
}

Node Node::set_visible(bool visible) const {
    return change(*this, [&](NodeData& node) { set_look(node, visible, node.alpha); });
}

Node Node::set_tint(Color tint) const {
    return change(*this, [&](NodeData& node) { node.tint = tint; });
}

Node Node::set_blend(Blend blend) const {
    return change(*this, [&](NodeData& node) { node.blend = blend; });
}

// The tree

Group Node::parent() const {
    // For a child that was added to a scroll view this is the view's inner node, since add_node
    // attaches to holder().
    NodeData* parent = read(*this, &NodeData::parent);
    return parent ? Group{*parent} : Group{};
}

Node Node::to_front() const {
    if (NodeData* parent = read(*this, &NodeData::parent)) {
        // Children are drawn in list order, so the last is in front. Bringing b to the front of
        // [a, b, c, d] gives [a, c, d, b].
        const auto place = std::ranges::find(parent->children, data());
        std::rotate(place, place + 1, parent->children.end());
    }
    return *this;
}

Node Node::to_back() const {
    if (NodeData* parent = read(*this, &NodeData::parent)) {
        // Sending c to the back of [a, b, c, d] gives [c, a, b, d].
        const auto place = std::ranges::find(parent->children, data());
        std::rotate(parent->children.begin(), place, place + 1);
    }
    return *this;
}

void Node::remove() const {
    NodeData* node = data();
    // The stage stays, and a scroll view's content goes only with the view.
    if (!node || !node->parent || node->parent->inner == node) return;
    // The parent's list must lose the node first, or it would keep a pointer to a released one.
    node->detach();
    release_tree(*node);
}

// Touch

Node Node::on_press(Callback handler) const {
    return change(*this, [&](NodeData& node) { node.listen().press = std::move(handler); });
}

Node Node::on_release(Callback handler) const {
    return change(*this, [&](NodeData& node) { node.listen().release = std::move(handler); });
}

Node Node::on_tap(Callback handler) const {
    return change(*this, [&](NodeData& node) { node.listen().tap = std::move(handler); });
}

Node Node::on_touch(TouchHandler handler) const {
    return change(*this, [&](NodeData& node) { node.listen().touch = std::move(handler); });
}

Node Node::block_touches() const {
    return change(*this, [](NodeData& node) { node.listen().blocks = true; });
}

Node Node::set_hit_testable(bool testable) const {
    return change(*this, [&](NodeData& node) { node.hit_testable = testable; });
}

Node Node::set_enabled(bool enabled) const {
    return change(*this, [&](NodeData& node) { node.enabled = enabled; });
}

bool Node::enabled() const {
    return read(*this, &NodeData::enabled);
}

// Physics

Body Node::body() const {
    return read(*this, &NodeData::body);
}

Tag Node::tag() const {
    return read(*this, &NodeData::tag);
}

Node Node::set_tag(Tag tag) const {
    return change(*this, [&](NodeData& node) { node.tag = tag; });
}

}  // namespace engine
