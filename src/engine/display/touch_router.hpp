#pragma once

#include <vector>

#include "engine/display/node.hpp"

namespace engine {

struct Stage;

// A finger that has moved further than this is dragging, and no longer tapping.
inline constexpr double tap_slop = 8;

// Follows the one finger from its press to its release. Every node is held by its handle, because any handler
// may remove any of them.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : stage_(stage) {}

    void dispatch(Touch touch);
    void dispatch_wheel(Vec2 position, double notches);

private:
    void begin(const Touch& touch);
    void follow(const Touch& touch);
    void hand_over_drag(const Touch& touch);

    // The listening nodes under a point, front to back, each group after its children.
    std::vector<Node> hits(Vec2 position) const;
    bool is_under(Node node, Vec2 position) const;

    // Each returns whether the node consumed the event.
    bool deliver(Node node, const Touch& touch);
    bool deliver_as_button(Node node, const Touch& touch);
    void run(Node node, Callback handler);

    Stage& stage_;
    bool down_ = false;
    bool claimed_ = false;  // by focus_, which may since have been removed
    Vec2 start_;
    Node focus_;
    Node tap_target_;
};

}  // namespace engine
