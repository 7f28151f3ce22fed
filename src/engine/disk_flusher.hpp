#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

/// Sends files that were written from the system's cache to the disk, on a thread of its own: a disk that is
/// busy with other programs' writes can take a second over it, and no frame should wait for that. What it was
/// asked to send is sent before it is destroyed.
class DiskFlusher {
public:
    DiskFlusher() = default;
    DiskFlusher(const DiskFlusher&) = delete;
    DiskFlusher& operator=(const DiskFlusher&) = delete;

    /// The file's content and its name in its folder.
    void send(std::filesystem::path file);
    /// The first file that could not be sent since the last time this was asked, with the reason.
    std::optional<std::system_error> take_failure();

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<std::filesystem::path> waiting_;
    std::optional<std::system_error> failure_;
    std::jthread thread_;  // last, so that it has finished before the rest goes
};

}  // namespace engine
