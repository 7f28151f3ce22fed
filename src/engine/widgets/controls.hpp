#pragma once

#include <functional>

#include "engine/display/group.hpp"

namespace engine {

// The controls are drawn from shapes in these colours, and are placed by their centre.
struct ControlColors {
    Color outline{42, 27, 51};
    Color track{22, 52, 36};
    Color fill{134, 212, 68};
    Color knob{255, 243, 208};
};

struct SwitchOptions {
    double x = 0;
    double y = 0;
    bool on = false;
    std::function<void(bool on)> on_change;  // called when the player flips it
    ControlColors colors;
};

// A sliding switch (46 x 22), which flips when released, or a checkbox (22 x 22), which flips when pressed.
class Switch : public Node {
public:
    using Node::Node;

    bool on() const;
    Switch set_on(bool on) const;
};

struct SliderOptions {
    double x = 0;
    double y = 0;
    double width = 120;
    int value = 0;                             // 0 to 100
    std::function<void(int value)> on_change;  // called for each new value that the player drags it to
    ControlColors colors;
};

class Slider : public Node {
public:
    using Node::Node;

    int value() const;
    Slider set_value(int value) const;
};

}  // namespace engine
