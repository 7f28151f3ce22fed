#pragma once

#include <memory>
#include <vector>

#include "engine/core/geometry.hpp"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's own name, declared to keep its header out

namespace bench {

/// Reads a row of pixels off the X display, whichever program has drawn them.
class ScreenProbe {
public:
    explicit ScreenProbe(const engine::Rect& row);

    std::vector<unsigned long> look();

private:
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display_;
    engine::Rect row_;
};

}  // namespace bench
