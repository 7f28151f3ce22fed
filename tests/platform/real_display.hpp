// What the tests of the real window and of the real programs share: an X server of their own, and commands
// that are waited for no longer than they may take, then killed, so that one that hangs fails its test.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "harness/child.hpp"
#include "harness/virtual_display.hpp"
#include "platform/video/bitmap.hpp"

namespace platform {

using namespace std::chrono_literals;

/// Long enough for a busy machine, short of a hung suite.
constexpr std::chrono::milliseconds command_limit = 60s;

/// The exit code, or -1 after a signal; a child still running after `limit` is killed, and the test fails
/// naming it.
inline int await_child(pid_t child, const std::string& name, std::chrono::milliseconds limit) {
    int status = 0;
    if (harness::ends_within(child, limit, status)) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    harness::kill_child(child);
    ADD_FAILURE() << name << " was still running after " << limit.count() << " ms, and has been killed";
    return -1;
}

/// Runs `command` in the shell, in a process group of its own so that all that it starts ends with it, and
/// gives what it writes to standard output. The exit code goes to `code`.
inline std::string output_of(const std::string& command, int& code,
                             std::chrono::milliseconds limit = command_limit) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for " << command;
        return code = -1, std::string{};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    const char* const arguments[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t child = 0;
    const int failure =
        posix_spawn(&child, "/bin/sh", &actions, &attributes, const_cast<char* const*>(arguments), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (char block[4096]; failure == 0;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{ends[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) != 1) break;
        const ssize_t got = read(ends[0], block, sizeof block);
        if (got <= 0) break;
        output.append(block, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    if (failure != 0) {
        ADD_FAILURE() << "cannot run " << command;
        return code = -1, output;
    }
    const auto left = std::max(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()),
        0ms);
    code = await_child(child, command, left);
    return output;
}

/// The exit code of `command`, run in the shell; what it writes to standard output is dropped.
inline int run(const std::string& command, std::chrono::milliseconds limit = command_limit) {
    int code = -1;
    output_of(command, code, limit);
    return code;
}

inline void shell(const std::string& command) {
    ASSERT_EQ(run(command), 0) << command;
}

/// An X server of the test's own, which fails the test when it does not end when asked.
class RealDisplay {
public:
    explicit RealDisplay(engine::ScreenSize size = {}, std::chrono::milliseconds patience = 10s)
        : server_(size, patience) {}
    ~RealDisplay() { EXPECT_TRUE(server_.stop()) << "Xvfb did not end when asked, and has been killed"; }

private:
    harness::VirtualDisplay server_;
};

/// The pixels that a person would see differ, or -1 for pictures of different sizes.
inline int count_differences(const Bitmap& one, const Bitmap& other) {
    if (one.pixels.size() != other.pixels.size()) return -1;
    int count = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const engine::Color a = one.pixels[i], b = other.pixels[i];
        count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
    }
    return count;
}

}  // namespace platform
