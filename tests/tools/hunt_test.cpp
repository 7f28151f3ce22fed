/*
 * Runs the hunt script through the shell and judges it by its exit code, what it prints and the
 * logs it leaves. Bad options are tried first, then a shell script in place of the monkey program
 * shows that the processes overlap, and a short hunt with the built program comes last. Commands
 * start in the scratch folder, so `build` and `logs` name folders there.
 */
#include <fcntl.h>

#include "tools_test.hpp"

namespace tools {
namespace {

using testing::AllOf;
using testing::HasSubstr;

const std::string hunt = "'" ZEPHRA_SOURCES "/tools/monkey/hunt'";

struct Hunt : Tools {};

TEST_F(Hunt, TellsItsOptionsAndRefusesBadOnesWithCodeTwo) {
    // Each run overwrites the captured output, so the help has to be checked before the next
    // command.
    EXPECT_EQ(run(hunt + " --help"), 0);
    for (const char* option : {"--sanitize", "--build DIR", "--seed N", "--processes N", "--outings N",
                               "--minutes N", "--logs DIR"}) {
        EXPECT_THAT(out(), HasSubstr("\n  " + std::string{option})) << option;
    }
    const std::pair<const char*, const char*> refused[] = {
        {"--fly", "what is --fly?"},
        {"--processes 0", "--processes takes a number of at least 1"},
        {"--outings x", "--outings takes a whole number"},
        {"--minutes x", "--minutes takes a whole number"},
        {"--minutes", "--minutes wants a value"},
        {"--build nowhere", "nowhere/monkey"}};
    for (const auto& [arguments, complaint] : refused) {
        EXPECT_EQ(run(hunt + " " + arguments), 2) << arguments;
        EXPECT_THAT(err(), HasSubstr(complaint)) << arguments;
    }
}

// A stand-in monkey that waits until all eight have started, so that they must play at once.
TEST_F(Hunt, PlaysAsManyMonkeysAtOnceAsItIsAsked) {
    // The same folder that the command below names as plain `build`.
    const fs::path build = scratch.path() / "build";
    fs::create_directories(build / "started");
    std::ofstream{build / "monkey"} << R"sh(#!/bin/sh
touch "$(dirname "$0")/started/$2"
for wait in $(seq 100); do
    [ "$(ls "$(dirname "$0")/started" | wc -l)" -ge 8 ] && break
    sleep 0.1
done
[ "$wait" -lt 100 ] && outcome=fine || outcome="only some played at once"
echo "seed $2 (a stand-in): $outcome"
echo "0.5 hours without a fault"
)sh";
    fs::permissions(build / "monkey", fs::perms::owner_all);

    // Eight processes that report 0.5 hours make the 4 hours expected below.
    EXPECT_EQ(run(hunt + " --build build --processes 8 --outings 2 --logs logs"), 0) << out();
    EXPECT_THAT(out(), HasSubstr("4 hours of game time without a fault, in 8 processes"));
    EXPECT_EQ(std::distance(fs::directory_iterator{scratch.path() / "logs"}, {}), 8);
}

TEST_F(Hunt, LetsRealMonkeysPlayAndSumsUpTheirHours) {
    EXPECT_EQ(run(hunt + " --build '" ZEPHRA_PROGRAMS "' --processes 2 --outings 1 --minutes 1 --logs logs"),
              0)
        << out();
    // The number of hours is left open, as it depends on how the play goes.
    EXPECT_THAT(out(), AllOf(HasSubstr("hours of game time without a fault, in 2 processes; logs in logs"),
                             testing::Not(HasSubstr("Faults"))));
    // Without --seed, the first process plays seed 1 and writes 1.log.
    EXPECT_THAT(read_file(scratch.path() / "logs/1.log"), HasSubstr("seed 1 ("));
}

}  // namespace
}  // namespace tools
