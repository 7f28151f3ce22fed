#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace baker {

namespace fs = std::filesystem;

// Throws when the file cannot be read.
std::string read_file(const fs::path& file);

// Throws, in one line that names the folder and what it should hold, when there is no such folder.
void require_folder(const fs::path& folder, std::string_view holding);

// Where the running program is, so that a tool finds the build it belongs to from any folder.
fs::path program_folder();

// Makes the folders on the way and replaces the file in one step, so a running game never reads half of it.
void write_file(const fs::path& file, std::string_view bytes);

}  // namespace baker
