#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/errors.hpp"

namespace engine {

// A place in a list of listeners. Dropping the handle leaves the listener installed.
class Listener {
public:
    Listener() = default;
    explicit Listener(std::weak_ptr<bool> installed) : installed_(std::move(installed)) {}

    explicit operator bool() const {
        const auto installed = installed_.lock();
        return installed && *installed;
    }
    void remove() const {
        if (const auto installed = installed_.lock()) *installed = false;
    }

private:
    std::weak_ptr<bool> installed_;
};

// Listeners are called in the order of adding. One added during an event first hears the next; one removed
// during an event hears no more of it.
template <typename... Args>
class Listeners {
public:
    explicit Listeners(Errors& errors) : errors_(errors) {}

    Listener add(std::function<void(Args...)> function) {
        const auto& entry = entries_.emplace_back(std::make_shared<Entry>(Entry{std::move(function)}));
        return Listener{std::shared_ptr<bool>(entry, &entry->installed)};
    }

    void emit(Args... args) {
        if (depth_ == 0) std::erase_if(entries_, [](const auto& entry) { return !entry->installed; });
        ++depth_;
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            Entry& entry = *entries_[i];
            if (entry.installed) errors_.guard([&] { entry.function(args...); });
        }
        --depth_;
    }

private:
    struct Entry {
        std::function<void(Args...)> function;
        bool installed = true;
    };

    Errors& errors_;
    std::vector<std::shared_ptr<Entry>> entries_;
    int depth_ = 0;
};

}  // namespace engine
