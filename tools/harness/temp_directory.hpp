#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace harness {

/// A fresh directory that goes, with all that is in it, when this does.
class TempDirectory {
public:
    TempDirectory() {
        std::string name = std::filesystem::temp_directory_path() / "zephra-XXXXXX";
        if (!mkdtemp(name.data())) throw std::system_error{errno, std::generic_category(), name};
        path_ = name;
    }
    TempDirectory(const TempDirectory&) = delete;
    ~TempDirectory() {
        std::error_code left_behind;
        std::filesystem::remove_all(path_, left_behind);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace harness
