// The tests' own children: none of them hangs a test or outlives it, and none writes outside the test's
// folder.
#include <gtest/gtest-spi.h>

#include <sys/wait.h>

#include <fstream>

#include "confined.hpp"
#include "harness/temp_directory.hpp"
#include "launched.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Whether the process that noted its id in that file ends. A process that has been killed takes a moment
/// to end, and one that is not our own child may be left for the system to reap.
bool gone(const fs::path& pid_file) {
    std::ifstream written{pid_file};
    pid_t pid = 0;
    if (!(written >> pid)) return false;
    return programs::eventually([pid] {
        const std::string status = programs::read_file(fs::path{"/proc"} / std::to_string(pid) / "stat");
        return status.empty() || status.substr(status.rfind(')') + 2, 1) == "Z";
    });
}

struct Children : testing::Test {
    /// A program of that name ahead of the real ones, which writes `says` and sleeps through every request to
    /// end, from the moment that it has noted its process id.
    void put_stubborn(const std::string& name, const std::string& says = "") {
        const fs::path bin = scratch.path() / "bin";
        fs::create_directories(bin);
        std::ofstream{bin / name} << "#!/bin/sh\ntrap '' TERM\necho $$ >'" << pid_file.string() << "'\n"
                                  << says << "exec sleep 600\n";
        fs::permissions(bin / name, fs::perms::owner_all);
        setenv("PATH", (bin.string() + ':' + path).c_str(), 1);
    }
    ~Children() override { setenv("PATH", path.c_str(), 1); }

    harness::TempDirectory scratch;
    const fs::path pid_file = scratch.path() / "pid";
    const std::string path = std::getenv("PATH");
};

TEST_F(Children, AnXServerThatWillNotEndIsKilledAndFailsTheTest) {
    put_stubborn("Xvfb", "echo 99\n");
    const auto start = Clock::now();
    EXPECT_NONFATAL_FAILURE(platform::RealDisplay({}, 1s), "Xvfb did not end when asked");
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_TRUE(gone(pid_file));

    // One that never names its display is not waited for either.
    put_stubborn("Xvfb");
    EXPECT_THROW(harness::VirtualDisplay({}, 1s), std::runtime_error);
    EXPECT_TRUE(gone(pid_file));
}

// However the process that started it ends, its X server ends with it: even a kill that it cannot catch, as
// a test that hangs gets, leaves no server behind.
TEST_F(Children, AnXServerEndsWithTheProcessThatStartedIt) {
    const pid_t starter = fork();
    if (starter == 0) {
        try {
            const harness::VirtualDisplay display;
            std::ofstream{pid_file} << display.process() << std::endl;
            for (;;) pause();
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }
    ASSERT_TRUE(programs::eventually([&] { return !programs::read_file(pid_file).empty(); }));
    kill(starter, SIGKILL);
    waitpid(starter, nullptr, 0);
    const bool server_gone = gone(pid_file);
    EXPECT_TRUE(server_gone) << "the X server outlived the process that started it";
    if (!server_gone) kill(std::stoi(programs::read_file(pid_file)), SIGKILL);
}

TEST_F(Children, AProgramThatWillNotEndIsKilledAndFailsTheTest) {
    put_stubborn("stubborn");
    programs::Launched program{{"stubborn"}, scratch.path() / "console"};
    ASSERT_TRUE(programs::eventually([&] { return fs::exists(pid_file); }));
    const auto start = Clock::now();
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(program.stop(SIGTERM, 1s), -1), "stubborn was still running");
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_TRUE(gone(pid_file));
}

TEST_F(Children, ACommandThatWillNotEndIsKilledWithAllThatItStartedAndFailsTheTest) {
    put_stubborn("stubborn");
    const auto start = Clock::now();
    // Long enough for the shell to have started it on a busy machine.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(platform::run("stubborn; true", 3s), -1), "stubborn; true");
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_TRUE(gone(pid_file));
}

// As the root may write anywhere, the root is what this is for.
TEST_F(Children, AConfinedCommandWritesOnlyInItsFolder) {
    const fs::path inside = scratch.path() / "inside", outside = fs::path{"/"} / scratch.path().filename();
    EXPECT_EQ(programs::run_within(scratch.path(), "touch '" + inside.string() + "'"), 0);
    EXPECT_TRUE(fs::exists(inside));
    EXPECT_NE(programs::run_within(scratch.path(), "touch '" + outside.string() + "' 2>/dev/null"), 0);
    EXPECT_FALSE(fs::exists(outside));
    fs::remove(outside);
}

}  // namespace
