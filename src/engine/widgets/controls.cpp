/*
 * Draws switches, checkboxes and sliders from filled shapes and turns touches into values. The
 * touch handlers work out a new value and pass it to choose, which stores and reports it; the
 * setters on the handles write the value directly, so the game's own changes are not reported.
 * Drawing reads the current value, but the sliding switch also has a knob that catches up with it
 * frame by frame. Shapes are laid out around the origin, the control's centre, and touches are
 * brought into the same units before use.
 */
#include "engine/widgets/controls.hpp"

#include <cmath>

#include "engine/display/painter.hpp"
#include "engine/display/stage.hpp"

namespace engine {
namespace {

constexpr double side = 22;
constexpr double outline = 2;
constexpr double switch_width = 46;
constexpr double switch_glide = 1.0 / 6;  // of the knob's way, each frame
constexpr double checkbox_radius = 6;
constexpr double slider_track = 10;
constexpr double slider_knob = 18;
constexpr int slider_top = 100;

Rect inset(const Rect& box, double margin) {
    return {box.x + margin, box.y + margin, box.width - 2 * margin, box.height - 2 * margin};
}

Rect square(Vec2 center, double size) {
    return {center.x - size / 2, center.y - size / 2, size, size};
}

// A report is the last thing that a control does: the game may remove it there.
template <typename Value>
struct Control : Content {
    Value value{};
    std::function<void(Value)> on_change;
    ControlColors colors;

    void choose(const NodeData& node, Value chosen) {
        // Unchanged values stop here, so a drag reports a number once while it stays on it.
        if (!node.enabled || chosen == value) return;
        value = chosen;
        // The value is stored first, so a callback that asks the control gets the new one.
        if (on_change) on_change(value);
    }

    void draw_outlined(Painter& painter, const Rect& area, Color color, double radius) const {
        painter.fill(area, colors.outline, radius);
        // The inner radius is smaller by the outline's width, which keeps the outline even round
        // the corners.
        painter.fill(inset(area, outline), color, radius - outline);
    }
};

struct SlidingSwitch : Control<bool> {
    double knob = 0;  // from off, 0, to on, 1

    void animate(NodeData&) override {
        // A full crossing takes six frames. A flip on the way turns the knob round from where it
        // is.
        knob = std::clamp(knob + (value ? switch_glide : -switch_glide), 0.0, 1.0);
    }

    bool touch(NodeData& node, const Touch& touch) override {
        const Vec2 start = node.to_screen().undo(touch.start);
        // It is the start of the touch that must lie in the box, not its end. A cancelled touch
        // flips nothing.
        if (touch.phase == Phase::ended && box.contains(start)) choose(node, !value);
        return true;
    }

    void draw(Painter& painter) const override {
        draw_outlined(painter, box, value ? colors.fill : colors.track, side / 2);
        // The knob's centre runs from -12 to 12, as (46 - 22) / 2 is 12, so the knob just meets
        // the ends of the box.
        draw_outlined(painter, square({(knob - 0.5) * (switch_width - side), 0}, side), colors.knob,
                      side / 2);
    }
};

struct Checkbox : Control<bool> {
    bool touch(NodeData& node, const Touch& touch) override {
        if (touch.began()) choose(node, !value);
        return true;
    }

    void draw(Painter& painter) const override {
        draw_outlined(painter, box, value ? colors.fill : colors.knob, checkbox_radius);
        if (!value) return;
        // The corner of the tick, shared by both strokes so that they join.
        constexpr Vec2 heel{-1.5, 4};
        draw_stroke(painter, {-5, 0.5}, heel);
        draw_stroke(painter, heel, {5, -4});
    }

    // A row of overlapping dots makes a smooth line with round ends.
    void draw_stroke(Painter& painter, Vec2 from, Vec2 to) const {
        constexpr int steps = 10;
        constexpr double thickness = 3.2;
        // Both ends are included, which makes 11 dots.
        for (int i = 0; i <= steps; ++i) {
            painter.fill(square(from + (to - from) * i / steps, thickness), colors.outline, thickness / 2);
        }
    }
};

struct Fader : Control<int> {
    bool dragging = false;

    // The knob's centre stays half a knob away from either end: a width of 120 leaves 102.
    double travel() const { return box.width - slider_knob; }

    bool touch(NodeData& node, const Touch& touch) override {
        // The last event of a touch still moves the knob, unless the touch was cancelled; dragging
        // is cleared for what comes after.
        const bool follows = touch.began() || (dragging && touch.phase != Phase::cancelled);
        dragging = follows && !touch.over();
        // With a travel of 102, x = 25.5 gives 25.5 / 102 + 0.5 = 0.75, and so the value 75.
        const double share = std::clamp(node.to_screen().undo(touch.position).x / travel() + 0.5, 0.0, 1.0);
        if (follows) choose(node, static_cast<int>(std::lround(share * slider_top)));
        return true;
    }

    void draw(Painter& painter) const override {
        const Rect track = Rect::centered({box.width, slider_track});
        const double knob = (static_cast<double>(value) / slider_top - 0.5) * travel();
        draw_outlined(painter, track, colors.track, slider_track / 2);
        // Reaches from the track's left end to the knob's centre, where the knob drawn next covers
        // its edge.
        painter.fill(inset({track.x, track.y, knob - track.x, track.height}, outline), colors.fill,
                     slider_track);
        draw_outlined(painter, square({knob, 0}, slider_knob), colors.knob, slider_knob / 2);
    }
};

template <typename Kind, typename Options, typename Value>
NodeData& add_control(NodeData& parent, const Options& options, Value value, double width) {
    auto control = std::make_shared<Kind>();
    control->box = Rect::centered({width, side});
    // Written directly, so that adding a control reports nothing.
    control->value = value;
    control->on_change = options.on_change;
    control->colors = options.colors;
    NodeData& node = add_node(parent, std::move(control), options);
    node.listen().blocks = true;
    return node;
}

}  // namespace

Switch Group::add_switch(const SwitchOptions& options) const {
    if (!data()) return {};
    const Switch control{add_control<SlidingSwitch>(*data(), options, options.on, switch_width)};
    // Puts the knob in its place at once; otherwise a switch that starts on would glide there from
    // off.
    content_of<SlidingSwitch>(control)->knob = options.on;
    // The knob moves in animate, so the switch is listed here; checkboxes and sliders have nothing
    // to animate.
    data()->stage->animated.push_back(control);
    return control;
}

Switch Group::add_checkbox(const SwitchOptions& options) const {
    return data() ? Switch{add_control<Checkbox>(*data(), options, options.on, side)} : Switch{};
}

Slider Group::add_slider(const SliderOptions& options) const {
    // Starts at 0 and takes the wanted value through set_value, for its clamp.
    return data() ? Slider{add_control<Fader>(*data(), options, 0, options.width)}.set_value(options.value)
                  : Slider{};
}

bool Switch::on() const {
    // Control<bool> is the base of both kinds, so this serves sliding switches and checkboxes
    // alike.
    return *this && content_of<Control<bool>>(*this)->value;
}

Switch Switch::set_on(bool on) const {
    return change_content<Control<bool>>(*this, [&](Control<bool>& control) { control.value = on; });
}

int Slider::value() const {
    return *this ? content_of<Fader>(*this)->value : 0;
}

Slider Slider::set_value(int value) const {
    return change_content<Fader>(*this,
                                 [&](Fader& fader) { fader.value = std::clamp(value, 0, slider_top); });
}

}  // namespace engine
