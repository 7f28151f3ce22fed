// The stages are played as they were last baked, which a source changed since then no longer matches.
#pragma once

#include <filesystem>
#include <optional>

namespace autopilot {

/// A stage source in `sources` that is newer than the stages baked in `resources`: one whose bake was
/// refused, or has not been run. None when either folder has none.
std::optional<std::filesystem::path> changed_since_baked(const std::filesystem::path& sources,
                                                         const std::filesystem::path& resources);

}  // namespace autopilot
