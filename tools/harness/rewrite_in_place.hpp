#pragma once

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>

namespace harness {

inline long long change_time(const std::filesystem::path& file) {
    struct stat status {};
    stat(file.c_str(), &status);
    return status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec;
}

/// Rewrites `file` as a copy that keeps the times or an unpacked archive leaves it: in place, and with its
/// time of writing put back. The system's clock of changes moves in steps of some milliseconds, so this waits
/// for the step after the file's last change, as any later rewrite on a player's machine would come.
inline void rewrite_in_place(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path probe = file.string() + ".tick";
    while ((std::ofstream{probe, std::ios::app} << 'x', change_time(probe) <= change_time(file)))
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    std::filesystem::remove(probe);

    const auto written = std::filesystem::last_write_time(file);
    std::ofstream{file, std::ios::binary} << content;
    std::filesystem::last_write_time(file, written);
}

}  // namespace harness
