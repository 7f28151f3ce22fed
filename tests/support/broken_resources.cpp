#include "support/broken_resources.hpp"

#include <fstream>

namespace support {

namespace fs = std::filesystem;

namespace {

// Links what lies in `from` into `to`, but for the way down to `file`, which is made anew and left out.
void link_all_but(const fs::path& file, const fs::path& from, const fs::path& to) {
    const fs::path first = *file.begin();
    for (const fs::path& entry : fs::directory_iterator(fs::absolute(from))) {
        if (entry.filename() != first) fs::create_symlink(entry, to / entry.filename());
    }
    if (const fs::path rest = file.lexically_relative(first); rest != ".") {
        fs::create_directory(to / first);
        link_all_but(rest, from / first, to / first);
    }
}

}  // namespace

BrokenResources::BrokenResources(const fs::path& file, std::optional<std::string_view> content,
                                 const fs::path& resources) {
    link_all_but(file, resources, root_.path());
    if (content) std::ofstream{root_.path() / file, std::ios::binary} << *content;
}

}  // namespace support
