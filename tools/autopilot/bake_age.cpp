/*
 * Tells whether a stage source is newer than the baked stages by comparing the files' modification
 * times.
 */
#include "autopilot/bake_age.hpp"

#include <algorithm>
#include <vector>

namespace autopilot {
namespace {

namespace fs = std::filesystem;

struct Dated {
    fs::file_time_type time;
    fs::path file;
};

std::vector<Dated> files_of(const fs::path& folder, const char* extension) {
    std::vector<Dated> found;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == extension) found.push_back({entry.last_write_time(), entry.path()});
    }
    return found;
}

}  // namespace

std::optional<fs::path> changed_since_baked(const fs::path& sources, const fs::path& resources) {
    // A bake writes every stage after it has read every source.
    const std::vector<Dated> baked = files_of(resources / "data/maps", ".json");
    const std::vector<Dated> drawn = files_of(sources, ".map");
    if (baked.empty() || drawn.empty()) return std::nullopt;
    // The newest source is held against the oldest stage. Stages written from 10:03 to 10:04 are
    // outdated by a source of 10:05; equal times count as baked.
    const Dated& newest = std::ranges::max(drawn, {}, &Dated::time);
    if (newest.time <= std::ranges::min(baked, {}, &Dated::time).time) return std::nullopt;
    return newest.file;
}

}  // namespace autopilot
