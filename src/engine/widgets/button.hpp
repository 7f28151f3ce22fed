#pragma once

#include <string>

#include "engine/display/group.hpp"

namespace engine {

struct ButtonOptions {
    double x = 0;
    double y = 0;
    double width = 0;  // as for an image
    double height = 0;
    Anchor anchor = Anchor::center;
    double alpha = 1;
    double scale = 1;
    bool visible = true;
    double slice = 0;
    std::string pressed;  // the picture while it is held; without one the button darkens
    Callback on_press;
    Callback on_release;
};

// A picture that gives way under the finger. See Node for on_press, on_release and set_enabled. It is a group
// too, with its origin at its centre: a label added to it is pressed with it.
class Button : public Group {
public:
    using Group::Group;

    Button set_picture(const std::string& path) const;
};

}  // namespace engine
