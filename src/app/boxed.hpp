// Room in a shared context for a struct that only its own module needs to see.
#pragma once

#include <memory>

namespace zephra {

// `T` is made, default-constructed, when it is first reached, and must be complete only there. So a panel
// can keep its struct beside its code, and a change to it rebuilds nothing else.
template <class T>
class Boxed {
public:
    T& operator*() {
        if (!value_) value_ = {new T{}, [](void* value) { delete static_cast<T*>(value); }};
        return *static_cast<T*>(value_.get());
    }
    T* operator->() { return &**this; }

private:
    std::unique_ptr<void, void (*)(void*)> value_{nullptr, nullptr};
};

}  // namespace zephra
