#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/files.hpp"
#include "engine/options.hpp"

namespace platform {

/// A flag of one program's own, which takes a whole number from 0 to `largest`.
struct NumberFlag {
    std::string name, help;
    std::int64_t largest;
    std::optional<std::int64_t>& value;
};

/// A flag of one program's own, which takes no value.
struct SwitchFlag {
    std::string name, help;
    bool& value;
};

/// What `--documents` is when it is not given.
enum class UnnamedSaves {
    players,  ///< the player's own, in the user's data directory
    none,     ///< left empty, for a program that plays on saves of its own
};

/// Reads the command line and runs `program` with it. Returns the exit code: 0 also after the help or the
/// version, 2 for a bad flag or value, and 1, with its message printed, for whatever `program` throws. That
/// message then goes to `show_failure` as well, and the code is returned once it returns.
int run_program(std::span<const char* const> arguments, const std::string& description,
                const std::function<void(const engine::Options&)>& program,
                const std::vector<NumberFlag>& own_flags = {},
                const std::vector<SwitchFlag>& own_switches = {},
                const std::function<void(const std::string& message)>& show_failure = {},
                UnnamedSaves unnamed_saves = UnnamedSaves::players);

/// Makes the documents directory if need be. Throws, naming the directory, when either cannot be used.
engine::Files open_directories(const engine::Options& options);

}  // namespace platform
