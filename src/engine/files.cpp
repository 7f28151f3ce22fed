/*
 * Reads resources and documents whole, and replaces a document by way of a draft beside it. The
 * draft is written in full, renamed over the document and, if asked, handed to the flusher; a
 * failure the flusher has kept is thrown last.
 */
#include "engine/files.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void fail(const char* verb, const fs::path& path) {
    // Copied before the message is built, since the allocations there may overwrite errno.
    const int cause = errno;
    throw std::system_error{cause, std::generic_category(),
                            std::string{"cannot "} + verb + " " + path.string()};
}

std::string read_file(const fs::path& path) {
    const File file{std::fopen(path.c_str(), "rb")};
    if (!file) fail("read", path);

    std::string content;
    std::error_code unknown;
    // The size only saves reallocations. The loop reads until nothing more comes, so a file that
    // cannot be measured or has grown is still read whole.
    if (const auto size = fs::file_size(path, unknown); !unknown) content.reserve(size);
    std::array<char, 16384> block;
    while (const auto count = std::fread(block.data(), 1, block.size(), file.get())) {
        content.append(block.data(), count);
    }
    // `fread` gives 0 at the end and on an error alike; only this tells them apart.
    if (std::ferror(file.get())) fail("read", path);
    return content;
}

bool write_file(const fs::path& path, std::string_view content) {
    const File file{std::fopen(path.c_str(), "wb")};
    // Empty content skips `fwrite`, which would return 0 and look like a failure. The flush brings
    // out errors in the buffered bytes here, because the result of `fclose` is dropped.
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0;
}

}  // namespace

Files::Files(fs::path documents, fs::path resources)
    : documents_(std::move(documents)), resources_(std::move(resources)) {}

bool Files::has_resource(std::string_view path) const {
    std::error_code unreadable;
    return fs::is_regular_file(resource(path), unreadable);
}

void Files::require_resource(std::string_view path) const {
    if (!has_resource(path)) throw std::runtime_error{"cannot find " + resource(path).string()};
}

std::string Files::read_resource(std::string_view path) const {
    return read_file(resource(path));
}

std::optional<std::string> Files::read_document(std::string_view name) const {
    if (!fs::exists(document(name))) return std::nullopt;
    return read_file(document(name));
}

void Files::write_document(std::string_view name, std::string_view content, Flush flush) const {
    const fs::path path = document(name);
    const fs::path draft = path.string() + ".new";
    if (!write_file(draft, content) || std::rename(draft.c_str(), path.c_str()) != 0) fail("write", path);
    // Renamed before it is sent, so that it is read back at once: ext4, as Debian sets it up, puts a
    // replacing file's content on the disk before its new name.
    if (flush == Flush::now) flusher_->send(path);
    // When this throws, the new content already stands under its name.
    if (auto failure = flusher_->take_failure()) throw *failure;
}

}  // namespace engine
