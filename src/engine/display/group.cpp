/*
 * Adds, moves, lists and clears the children of a group, and sets its clip. Children are reached
 * through holder(), and a null group leaves the tree as it is.
 */
#include "engine/display/group.hpp"

#include <stdexcept>

#include "engine/display/stage.hpp"

// Each of the other add_ functions lives beside the kind of object that it makes.

namespace engine {

Group Group::add_group(const GroupOptions& options) const {
    return data() ? Group{add_node(*data(), nullptr, options)} : Group{};
}

Group Group::insert(Node child) const {
    NodeData* node = child.data();
    if (!data() || !node) return *this;
    // Climbs to the root before anything is detached, so a refused move changes nothing.
    for (const NodeData* ancestor = &data()->holder(); ancestor; ancestor = ancestor->parent) {
        if (ancestor == node) throw std::logic_error("a group cannot be put inside itself");
    }
    node->detach();
    data()->holder().attach(*node);
    return *this;
}

std::vector<Node> Group::children() const {
    std::vector<Node> children;
    if (!data()) return children;
    for (NodeData* child : data()->holder().children) children.emplace_back(*child);
    return children;
}

Group Group::clear() const {
    // Loops over a copy of the list, which removing children cannot disturb.
    for (const Node child : children()) child.remove();
    return *this;
}

Group Group::set_clip(Rect area, const std::string& mask) const {
    if (NodeData* node = data()) {
        // The mask is fetched first; if that throws, the old clip stays.
        node->clip =
            std::make_unique<ClipArea>(area, mask.empty() ? nullptr : node->stage->graphics.picture(mask));
    }
    return *this;
}

}  // namespace engine
