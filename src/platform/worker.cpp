/*
 * Jobs pass through one queue under one mutex: `enqueue` fills the pool and adds a job, and `run`
 * takes the oldest one on a pool thread.
 */
#include "platform/worker.hpp"

namespace platform {

void Worker::enqueue(std::packaged_task<void()> job) {
    const std::scoped_lock lock{mutex_};
    while (static_cast<int>(pool_.size()) < threads_)
        pool_.emplace_back([this](std::stop_token stop) { run(stop); });
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

bool Worker::is_idle() {
    const std::scoped_lock lock{mutex_};
    return jobs_.empty() && busy_ == 0;
}

void Worker::run(std::stop_token stop) {
    std::unique_lock lock{mutex_};
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        // Other threads can queue and take jobs meanwhile, and `busy_` already counts this one for
        // `is_idle`.
        lock.unlock();
        job();
        lock.lock();
        --busy_;
    }
}

}  // namespace platform
