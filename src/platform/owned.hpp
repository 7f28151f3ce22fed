#pragma once

#include <memory>

namespace platform {

template <auto release>
struct Release {
    void operator()(auto* object) const { release(object); }
};

/// An object of a C library, and the function that gives it back.
template <class T, auto release>
using Owned = std::unique_ptr<T, Release<release>>;

}  // namespace platform
