#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "harness/temp_directory.hpp"

namespace support {

// Resources with one file broken, for as long as this lasts. All else links to the files they hold.
class BrokenResources {
public:
    // With no content the file is missing.
    BrokenResources(const std::filesystem::path& file, std::optional<std::string_view> content,
                    const std::filesystem::path& resources = ZEPHRA_RESOURCES);

    const std::filesystem::path& path() const { return root_.path(); }

private:
    harness::TempDirectory root_;
};

}  // namespace support
