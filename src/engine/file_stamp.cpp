/*
 * Condenses one `stat` call into a stamp that can be compared; a call that fails for whatever
 * reason gives the empty stamp.
 */
#include "engine/file_stamp.hpp"

#include <sys/stat.h>

namespace engine {

FileStamp stamp_of(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return {};
    const auto nanoseconds = [](const timespec& time) {
        return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
    };
    return {status.st_ino, status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

}  // namespace engine
