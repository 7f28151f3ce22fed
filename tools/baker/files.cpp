/*
 * Reads and writes whole files and finds folders. Failures to read or write are thrown as
 * exceptions, so callers need not check a result.
 */
#include "baker/files.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace baker {

std::string read_file(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void require_folder(const fs::path& folder, std::string_view holding) {
    std::error_code error;
    // With an error code a missing folder counts as false, and the message below is thrown instead
    // of the library's own.
    if (!fs::is_directory(folder, error))
        throw std::runtime_error("there is no folder " + folder.string() + " of " + std::string{holding});
}

fs::path program_folder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void write_file(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies beside its target, so the rename stays within one file system and can replace
    // the file at once.
    const fs::path draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, so the check has to follow it to notice a full disk.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

}  // namespace baker
