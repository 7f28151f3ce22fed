#include "engine/disk_flusher.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <future>
#include <ranges>

#include "harness/temp_directory.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The system call that a thread of this process is held in, or -1 while it runs.
long held_in(const fs::path& thread) {
    std::string call;
    std::ifstream{thread / "syscall"} >> call;
    return !call.empty() && std::isdigit(static_cast<unsigned char>(call[0])) ? std::stol(call) : -1;
}

bool another_thread_is_held_in(long call) {
    const std::string self = std::to_string(gettid());
    for (const auto& thread : fs::directory_iterator{"/proc/self/task"}) {
        if (thread.path().filename() != self && held_in(thread.path()) == call) return true;
    }
    return false;
}

// Asks until `done`, each time once.
bool eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Whoever opens a fifo to read it waits for someone to open it to write, so each one shows when the flusher
// reaches it, and the first holds the flusher while the others queue up behind it.
TEST(DiskFlusher, SendsAllThatItWasAskedForThoughItIsDestroyedAtOnce) {
    const harness::TempDirectory folder;
    std::vector<fs::path> files;
    for (int file = 0; file < 6; ++file) {
        files.push_back(folder.path() / ("file" + std::to_string(file)));
        ASSERT_EQ(mkfifo(files.back().c_str(), 0600), 0);
    }
    auto flusher = std::make_unique<DiskFlusher>();
    flusher->send(files.front());
    ASSERT_TRUE(eventually([] { return another_thread_is_held_in(SYS_openat); }));
    for (const fs::path& file : files | std::views::drop(1)) flusher->send(file);

    const fs::path destroyer = fs::path{"/proc/self/task"} / std::to_string(gettid());
    auto reached = std::async(std::launch::async, [&] {
        // Only once the flusher has been told to stop, as its destroyer waits for its thread.
        EXPECT_TRUE(eventually([&] { return held_in(destroyer) == SYS_futex; }));
        std::size_t count = 0;
        for (const fs::path& file : files) {
            int writer = -1;
            if (!eventually([&] { return (writer = open(file.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; })) break;
            close(writer);
            ++count;
        }
        return count;
    });
    flusher.reset();
    EXPECT_EQ(reached.get(), files.size());
}

}  // namespace
}  // namespace engine
