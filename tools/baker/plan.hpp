#pragma once

#include <string>
#include <vector>

#include "baker/recipe.hpp"

namespace baker {

struct Options {
    fs::path sources = ".";  // holds art/, data/ and lang/
    fs::path out = "build/resources";
    std::string only;  // leaves alone every source whose path lacks this
};

struct Job {
    std::string source;  // "art/..."
    Recipe recipe;
};

// What went wrong, a line for each fault, beginning with the name of its source.
using Faults = std::vector<std::string>;

struct Plan {
    std::vector<Job> jobs;
    Faults faults;
};

// Reads the sources. A fault costs only the resource that it is in.
Plan make_plan(const Options& options);

}  // namespace baker
