#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The base of whatever lives in a Pool.
struct Pooled {
    std::uint32_t generation = 0;
};

// The inside of every checked handle: it yields its object until that is released, and null ever after. It
// must not be used once the pool, which means the Engine, is gone.
template <typename T>
class Ref {
public:
    Ref() = default;
    explicit Ref(Pooled& object) : object_(&object), generation_(object.generation) {}

    bool alive() const { return object_ && object_->generation == generation_; }
    T* get() const { return alive() ? static_cast<T*>(object_) : nullptr; }
    bool operator==(const Ref&) const = default;

private:
    Pooled* object_ = nullptr;
    std::uint32_t generation_ = 0;
};

// Objects that never move and whose memory is reused but never freed, so that a stale Ref can be checked.
template <typename T>
class Pool {
public:
    T& acquire() {
        if (free_.empty()) return *objects_.emplace_back(std::make_unique<T>());
        T& object = *free_.back();
        free_.pop_back();
        return object;
    }

    void release(T& object) {
        // What the object owned dies last, when the pool is in order again: destructors may call back in.
        const T remains = std::exchange(object, T{});
        object.generation = remains.generation + 1;
        free_.push_back(&object);
    }

    std::size_t size() const { return objects_.size() - free_.size(); }

private:
    std::vector<std::unique_ptr<T>> objects_;
    std::vector<T*> free_;
};

}  // namespace engine
