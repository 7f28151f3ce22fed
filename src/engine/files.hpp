#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/disk_flusher.hpp"

namespace engine {

/// When a write goes from the system's cache to the disk. It is safe from a kill either way.
enum class Flush {
    now,    ///< sent at once: safe from a power cut too, as soon as the disk has it
    later,  ///< for a run: left to the system, so a power cut may lose it, or tear it as it is written
};

/// The two directories of an application. Every failure is a `std::runtime_error` that names the file.
class Files {
public:
    Files(std::filesystem::path documents, std::filesystem::path resources);

    std::filesystem::path document(std::string_view name) const { return documents_ / name; }
    std::filesystem::path resource(std::string_view path) const { return resources_ / path; }

    bool has_resource(std::string_view path) const;
    /// Throws when it is missing.
    void require_resource(std::string_view path) const;
    std::string read_resource(std::string_view path) const;
    /// Nothing when there is no such file; one that exists and cannot be read throws.
    std::optional<std::string> read_document(std::string_view name) const;
    /// Replaces the file in one step: a kill leaves the old content or the new. The wait for the disk is
    /// another thread's; a file that it could not send is reported by the next write.
    void write_document(std::string_view name, std::string_view content, Flush flush = Flush::now) const;

private:
    std::filesystem::path documents_, resources_;
    std::shared_ptr<DiskFlusher> flusher_ = std::make_shared<DiskFlusher>();  // shared by copies
};

}  // namespace engine
