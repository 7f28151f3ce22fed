#pragma once

#include <iosfwd>

#include "harness/harness.hpp"

namespace drive {

/// Reads one command a line until the input ends, and answers each with one line of JSON.
void run_shell(harness::Harness& harness, std::istream& input, std::ostream& output);

}  // namespace drive
