// The end of a child process, waited for no longer than it may take.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace harness {

/// Whether the child ended within `limit`; then `status` is how, and the child is gone.
inline bool ends_within(pid_t child, std::chrono::milliseconds limit, int& status) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended != 0) return ended == child;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
}

/// Kills a child that would not end, with all that it started in its process group when it leads one.
inline void kill_child(pid_t child) {
    if (getpgid(child) == child) kill(-child, SIGKILL);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace harness
