#include "platform/worker.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Idle means that what was asked for is done: a job that has been taken up and is still at work counts.
TEST(Worker, IsBusyUntilItsLastJobIsDone) {
    Worker worker;
    EXPECT_TRUE(worker.is_idle());

    std::promise<void> begun, release;
    auto done = worker.submit([&, go = release.get_future()] {
        begun.set_value();
        go.wait();
        return 7;
    });
    begun.get_future().wait();
    EXPECT_FALSE(worker.is_idle()) << "its job is under way";

    release.set_value();
    EXPECT_EQ(done.get(), 7);
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!worker.is_idle() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(worker.is_idle());
}

}  // namespace
}  // namespace platform
