#pragma once

#include <filesystem>

namespace engine {

/// Which file stands at a path, so that what was read of it can be known to be still true: a new one, even
/// of the same size and in the same tick of the clock, has a node of its own. One rewritten in place whose
/// time of writing was put back, as copying with the times kept or unpacking does, has a later change.
struct FileStamp {
    unsigned long node = 0;
    long size = -1;
    long long written = 0;  // in nanoseconds
    long long changed = 0;  // in nanoseconds; unlike `written`, no copy can set it back
    bool operator==(const FileStamp&) const = default;
};

/// The empty stamp where there is no file.
FileStamp stamp_of(const std::filesystem::path& file);

}  // namespace engine
