#pragma once

#include "engine/core/geometry.hpp"
#include "engine/display/touch.hpp"

namespace engine {

class Painter;
struct NodeData;
struct Thing;

// What makes a node more than a bare group: its picture, and a widget's behaviour.
class Content {
public:
    virtual ~Content() = default;

    virtual void draw(Painter&) const {}
    // Fills in what it shows, and returns false when there is nothing to tell.
    virtual bool describe(Thing&) const { return false; }
    virtual void resize(Vec2) {}
    // Once a frame, for the nodes in Stage::animated.
    virtual void animate(NodeData&) {}

    // The rest is called only for a node that has Handlers.
    virtual bool touch(NodeData&, const Touch&) { return false; }
    virtual bool wheel(NodeData&, double) { return false; }
    // Whether to take a touch away from the descendant that has it.
    virtual bool takes_over(const NodeData&, const Touch&) const { return false; }
    virtual void set_held(bool) {}

    Rect box;         // in the node's own coordinates
    double zoom = 1;  // about the node's origin, for the eye only
};

}  // namespace engine
