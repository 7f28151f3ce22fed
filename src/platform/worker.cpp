#include "platform/worker.hpp"

namespace platform {

void Worker::enqueue(std::packaged_task<void()> job) {
    if (!thread_.joinable()) thread_ = std::jthread{[this](std::stop_token stop) { run(stop); }};
    const std::scoped_lock lock{mutex_};
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

void Worker::run(std::stop_token stop) {
    std::unique_lock lock{mutex_};
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace platform
