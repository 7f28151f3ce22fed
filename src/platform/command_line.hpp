#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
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

struct ExitCode {
    int value;
};

/// The launch options; or, once the help, the version or a complaint is printed, the code to exit with.
std::variant<engine::Options, ExitCode> parse_command_line(std::span<const char* const> arguments,
                                                           const std::string& description,
                                                           const std::vector<NumberFlag>& own_flags = {});

/// Makes the documents directory if need be. Throws, naming the directory, when either cannot be used.
engine::Files open_directories(const engine::Options& options);

}  // namespace platform
