#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Threads that do slow jobs away from the game's, taken up in the order they came. With one thread they are
/// also done in that order. The threads start with the first job, and drop the jobs that they have not begun
/// when the worker is destroyed.
class Worker {
public:
    explicit Worker(int threads = 1) : threads_(threads) {}

    /// What the job throws comes out of the future.
    template <class Job>
    auto submit(Job job) {
        std::packaged_task<decltype(job())()> task{std::move(job)};
        auto result = task.get_future();
        enqueue(std::packaged_task<void()>{std::move(task)});
        return result;
    }

    /// No job is waiting or being done.
    bool is_idle();

private:
    void enqueue(std::packaged_task<void()> job);
    void run(std::stop_token stop);

    int threads_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::packaged_task<void()>> jobs_;
    int busy_ = 0;
    std::vector<std::jthread> pool_;  // last, so that it has stopped before the jobs go
};

template <class T>
bool is_ready(const std::future<T>& future) {
    return future.valid() && future.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

}  // namespace platform
