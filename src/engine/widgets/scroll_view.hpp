#pragma once

#include <string>

#include "engine/core/clock.hpp"
#include "engine/display/group.hpp"

namespace engine {

enum class Scroll { none, horizontal, vertical };

struct ScrollViewOptions {
    double x = 0;  // of the top left corner
    double y = 0;
    double width = 0;
    double height = 0;
    Scroll direction = Scroll::vertical;
    double padding_start = 0;  // empty room before the content
    double padding_end = 0;    // and after it
    bool bar = true;
    std::string mask;  // see Group::set_clip; the view clips with or without one
};

// A window on what is added to it, which is laid out from (0, 0) and may be as long as it likes. It follows
// a drag, coasts, springs back from its ends and answers the mouse wheel. A drag that starts on a child
// scrolls, and the child's touch is cancelled. The view consumes every touch that its children leave; an
// on_touch handler of its own hears them first.
class ScrollView : public Group {
public:
    using Group::Group;

    // How far the content is shifted along the direction: 0 at the start, negative further on.
    double scroll_position() const;
    double end_position() const;  // where the content's end is in view

    // Goes to the position even if it lies beyond an end. A drag or a later call takes over, and then `then`
    // is not called.
    ScrollView scroll_to(double position, Millis time = {}, Callback then = {}) const;
    // The same at an even pace, as credits roll.
    ScrollView roll_to(double position, Millis time, Callback then = {}) const;
};

}  // namespace engine
