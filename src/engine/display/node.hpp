#pragma once

#include "engine/core/errors.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/pool.hpp"
#include "engine/display/touch.hpp"
#include "engine/physics/body.hpp"

namespace engine {

class Group;
struct NodeData;

// What an object is to the game. The engine only carries it.
struct Tag {
    int name = 0;
    int name2 = 0;
    int index = -1;  // for finding the game's own record of the object
};

// A checked handle to a display object: small, copyable, null by default. On a null or removed object every
// change does nothing and every question answers zero, false or empty. The object lives until it or an
// ancestor is removed, however many handles there are. No handle may be used after its Engine is gone.
//
// Setters chain: `coin.move_to(x, y).set_alpha(1).show();`
class Node {
public:
    Node() = default;
    explicit Node(NodeData& data);

    explicit operator bool() const { return ref_.alive(); }
    bool operator==(const Node&) const = default;

    // Where the reference point is, in the parent's coordinates.
    double x() const { return position().x; }
    double y() const { return position().y; }
    Vec2 position() const;
    Node set_x(double x) const { return move_to(x, y()); }
    Node set_y(double y) const { return move_to(x(), y); }
    Node move_to(double x, double y) const { return move_to({x, y}); }
    Node move_to(Vec2 position) const;
    Node move_by(double dx, double dy) const { return move_to(position() + Vec2{dx, dy}); }

    // A negative scale mirrors. Rotation is in degrees, clockwise.
    double x_scale() const;
    double y_scale() const;
    double rotation() const;
    Node set_scale(double scale) const { return set_scale(scale, scale); }
    Node set_scale(double x_scale, double y_scale) const;
    Node set_x_scale(double scale) const { return set_scale(scale, y_scale()); }
    Node set_y_scale(double scale) const { return set_scale(x_scale(), scale); }
    Node set_rotation(double degrees) const;

    // The size before scaling; a group's spans its children. Only pictures and shapes can be resized, and
    // they keep their anchor when they are.
    double width() const { return size().x; }
    double height() const { return size().y; }
    Vec2 size() const;
    Node set_size(double width, double height) const;
    Node set_width(double width) const { return set_size(width, height()); }
    Node set_height(double height) const { return set_size(width(), height); }

    // Both move the reference point and leave the picture where it is, so x and y change. A group's or a
    // sprite's reference point is its origin at first, and an anchor is taken from what it holds right now.
    Node set_anchor(Anchor anchor) const;
    Node set_reference(double x, double y) const;  // unscaled, from a picture's centre or a group's origin

    Rect screen_bounds() const;
    Vec2 to_screen(Vec2 local) const;
    Vec2 to_local(Vec2 screen) const;

    // Alpha (kept within 0 to 1), tint and additive blending also apply to all that a group holds.
    double alpha() const;
    bool visible() const;
    Color tint() const;
    bool showing() const;  // it and all its ancestors are visible and above alpha 0
    Node set_alpha(double alpha) const;
    Node set_visible(bool visible) const;
    Node show() const { return set_visible(true); }
    Node hide() const { return set_visible(false); }
    Node set_tint(Color tint) const;
    Node set_blend(Blend blend) const;

    Group parent() const;
    Node to_front() const;
    Node to_back() const;
    // Takes its children, tweens, listeners and body with it. Safe inside any callback.
    void remove() const;

    // Touches go front to back, and to a group after its children, until one object consumes them. What is
    // hidden or at alpha 0 is skipped. Each of the four calls replaces its earlier handler; {} removes it.
    //
    // on_press and on_release make any object a button: it consumes the whole touch, and the release counts
    // only when the finger is still on it.
    Node on_press(Callback handler) const;
    Node on_release(Callback handler) const;
    // A press and release that stayed in place. Only the frontmost taker gets it, and none that lies behind
    // the object that consumed the press. The right choice inside a scroll view.
    Node on_tap(Callback handler) const;
    // Every phase. Whoever consumes `began` has the focus: the rest of that touch goes to it alone.
    Node on_touch(TouchHandler handler) const;
    // Consumes every touch and tap, as the backdrop of a dialog does.
    Node block_touches() const;
    // Touchable even while it is itself hidden or at alpha 0. A hidden ancestor still shuts it off.
    Node set_hit_testable(bool testable) const;
    // A disabled object still consumes what it would have, but its press, release and tap handlers are not
    // run.
    Node set_enabled(bool enabled) const;
    bool enabled() const;

    // Null until Physics::add_body.
    Body body() const;

    // `node.set_tag(Kind::coin, Type::silver, slot)`, then `contact.a.name<Kind>()`. It outlasts the body.
    Tag tag() const;
    Node set_tag(Tag tag) const;
    template <typename Name, typename Name2 = int>
    Node set_tag(Name name, Name2 name2 = {}, int index = -1) const {
        return set_tag(Tag{static_cast<int>(name), static_cast<int>(name2), index});
    }
    template <typename Name>
    Name name() const {
        return static_cast<Name>(tag().name);
    }
    template <typename Name2>
    Name2 name2() const {
        return static_cast<Name2>(tag().name2);
    }

    // For the engine's own use. Null when the object is gone.
    NodeData* data() const;

private:
    Ref<NodeData> ref_;
};

}  // namespace engine
