#include "engine/disk_flusher.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::system_error failure_to_send(const fs::path& path) {
    return {errno, std::generic_category(), "cannot send " + path.string() + " to the disk"};
}

/// A file that is gone was replaced or removed since, and the write that replaced it sends its own.
std::optional<std::system_error> sync(const fs::path& path, int kind, int (*how)(int)) {
    const int descriptor = open(path.c_str(), kind | O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) return std::nullopt;
    std::optional<std::system_error> failure;
    if (descriptor < 0 || how(descriptor) != 0) failure = failure_to_send(path);
    if (descriptor >= 0) close(descriptor);
    return failure;
}

/// The folder too, or the new name could be lost while the content is kept.
std::optional<std::system_error> send_to_disk(const fs::path& file) {
    if (auto failure = sync(file, 0, fdatasync)) return failure;
    return sync(file.parent_path(), O_DIRECTORY, fsync);
}

}  // namespace

void DiskFlusher::send(fs::path file) {
    const std::scoped_lock lock{mutex_};
    if (!thread_.joinable()) thread_ = std::jthread{[this](const std::stop_token& stop) { run(stop); }};
    if (std::ranges::find(waiting_, file) == waiting_.end()) waiting_.push_back(std::move(file));
    wake_.notify_one();
}

std::optional<std::system_error> DiskFlusher::take_failure() {
    const std::scoped_lock lock{mutex_};
    return std::exchange(failure_, std::nullopt);
}

void DiskFlusher::run(const std::stop_token& stop) {
    std::unique_lock lock{mutex_};
    // Stopping ends the wait but not the work: what is waiting is still sent.
    while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        const auto files = std::exchange(waiting_, {});
        lock.unlock();
        std::optional<std::system_error> first_failure;
        for (const fs::path& file : files) {
            if (auto failure = send_to_disk(file); failure && !first_failure)
                first_failure = std::move(failure);
        }
        lock.lock();
        if (!failure_) failure_ = std::move(first_failure);
    }
}

}  // namespace engine
