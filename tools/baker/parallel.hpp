#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace baker {

// Calls `work` on every item, on all cores, and returns when all are done. `work` must not throw.
template <class Items, class Work>
void for_each_parallel(Items& items, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::max(1u, std::thread::hardware_concurrency())) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < items.size(); i = next++) work(items[i]);
        });
    }
}

}  // namespace baker
