#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/content.hpp"
#include "engine/display/graphics.hpp"
#include "engine/display/node.hpp"
#include "engine/display/transform.hpp"

namespace engine {

struct Stage;

struct Handlers {
    Callback press;
    Callback release;
    Callback tap;
    TouchHandler touch;
    bool blocks = false;  // consumes touches even with no handler
};

struct ClipArea {
    Rect area;
    TexturePtr mask;
};

// The object behind a Node. Private to the engine.
struct NodeData : Pooled {
    Stage* stage = nullptr;
    NodeData* parent = nullptr;

    Vec2 position;
    Vec2 previous_position;  // before moved_frame
    std::int64_t moved_frame = -1;
    std::int64_t shown_frame = -1;  // when it last came into view, from which it does not glide

    Vec2 scale{1, 1};
    double rotation = 0;
    Vec2 reference;
    std::optional<Anchor> anchor;  // keeps the reference point in its place on a box that changes

    double alpha = 1;
    Color tint = white;
    Blend blend = Blend::normal;
    bool visible = true;
    bool hit_testable = false;
    bool enabled = true;

    std::vector<NodeData*> children;
    NodeData* inner = nullptr;  // a scroll view's content, which takes the children that the game adds
    std::shared_ptr<Content> content;
    std::unique_ptr<ClipArea> clip;
    std::unique_ptr<Handlers> handlers;

    Body body;
    Tag tag;

    bool drawn() const { return visible && alpha > 0; }
    Handlers& listen();

    void move_to(Vec2 target);
    // After the content's box has changed.
    void keep_anchor();

    Transform to_parent(Vec2 at) const;
    Transform to_parent() const { return to_parent(position); }
    Transform to_screen() const;
    // The content's box, or else the one around all children.
    Rect extent() const;

    NodeData& holder() { return inner ? *inner : *this; }
    void attach(NodeData& child);
    void detach();
};

// The content of a node that is known to be of that kind, or null when the node is gone.
template <typename Kind>
Kind* content_of(const Node& node) {
    const NodeData* data = node.data();
    return data ? static_cast<Kind*>(data->content.get()) : nullptr;
}

// Runs `change` on the content of a live node, keeps its anchor, and returns the handle for chaining.
template <typename Kind, typename Handle, typename Change>
Handle change_content(const Handle& node, Change change) {
    if (Kind* content = content_of<Kind>(node)) {
        change(*content);
        node.data()->keep_anchor();
    }
    return node;
}

// Makes a child of `parent` and applies whichever of the common options `options` has.
NodeData& add_node(NodeData& parent, std::shared_ptr<Content> content);

template <typename Options>
NodeData& add_node(NodeData& parent, std::shared_ptr<Content> content, const Options& options) {
    NodeData& node = add_node(parent, std::move(content));
    node.position = {options.x, options.y};
    if constexpr (requires { options.alpha; }) node.alpha = std::clamp(options.alpha, 0.0, 1.0);
    if constexpr (requires { options.scale; }) node.scale = {options.scale, options.scale};
    if constexpr (requires { options.visible; }) node.visible = options.visible;
    if constexpr (requires { options.blend; }) node.blend = options.blend;
    if constexpr (requires { options.anchor; }) node.anchor = options.anchor;
    node.keep_anchor();
    return node;
}

}  // namespace engine
