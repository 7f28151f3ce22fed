// The tools, run as a developer runs them: from a shell, in a folder of the test's own.
#pragma once

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "harness/temp_directory.hpp"

namespace tools {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream{file}.rdbuf();
    return text.str();
}

struct Tools : testing::Test {
    harness::TempDirectory scratch;

    /// Runs the command in the scratch folder for at most two minutes, with what it prints in `out` and
    /// `err` there. The exit code, or -1 when it was ended.
    int run(const std::string& command) {
        const std::string line =
            "cd '" + scratch.path().string() + "' && timeout -k 5 120 " + command + " </dev/null >out 2>err";
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string out() { return read_file(scratch.path() / "out"); }
    std::string err() { return read_file(scratch.path() / "err"); }
};

}  // namespace tools
