#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace baker {

namespace fs = std::filesystem;

// Throws when the file cannot be read.
std::string read_file(const fs::path& file);

// Makes the folders on the way and replaces the file in one step, so a running game never reads half of it.
void write_file(const fs::path& file, std::string_view bytes);

}  // namespace baker
