#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace platform {

/// A thread that does slow jobs in order, away from the game's. It starts with its first job, and drops
/// those it has not begun when it is destroyed.
class Worker {
public:
    /// What the job throws comes out of the future.
    template <class Job>
    auto submit(Job job) {
        std::packaged_task<decltype(job())()> task{std::move(job)};
        auto result = task.get_future();
        enqueue(std::packaged_task<void()>{std::move(task)});
        return result;
    }

private:
    void enqueue(std::packaged_task<void()> job);
    void run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::packaged_task<void()>> jobs_;
    std::jthread thread_;
};

template <class T>
bool is_ready(const std::future<T>& future) {
    return future.valid() && future.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

}  // namespace platform
