#include "platform/video/picture_sizes.hpp"

#include "platform/video/png.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Its reader says what is wrong with a picture that cannot be measured, when the game asks for it.
std::optional<engine::Vec2> measured(const fs::path& file) {
    try {
        return measure_png(file);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

PictureSizes::PictureSizes(fs::path resources)
    : resources_(std::move(resources)),
      measurer_([this](const std::stop_token& stop) { measure_all(stop); }) {}

std::optional<engine::Vec2> PictureSizes::size_of(const fs::path& picture) const {
    if (!is_complete_.load(std::memory_order_acquire)) return std::nullopt;
    const auto known = measures_.find(picture.string());
    if (known == measures_.end() || known->second.stamp != engine::stamp_of(picture)) return std::nullopt;
    return known->second.size;
}

void PictureSizes::measure_all(const std::stop_token& stop) {
    std::error_code unreadable;
    for (fs::recursive_directory_iterator entry{resources_, unreadable}, end; entry != end;
         entry.increment(unreadable)) {
        if (stop.stop_requested()) return;
        const fs::path& file = entry->path();
        if (file.extension() != ".png") continue;
        // Read before it is measured: a file replaced in between is then measured again by its reader.
        const engine::FileStamp stamp = engine::stamp_of(file);
        if (const auto size = measured(file))
            measures_.insert_or_assign(file.string(), Measure{stamp, *size});
    }
    is_complete_.store(true, std::memory_order_release);
}

}  // namespace platform
