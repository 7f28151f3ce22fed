#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <thread>
#include <unordered_map>

#include "engine/core/geometry.hpp"
#include "engine/file_stamp.hpp"

namespace platform {

/// How large every picture among the resources is, learnt on a thread of its own as the game starts, so that
/// a panel that is opened for the first time does not wait for a busy disk to tell it. A picture that has
/// changed since, or could not be measured, is left to its reader.
class PictureSizes {
public:
    explicit PictureSizes(std::filesystem::path resources);

    /// Nothing until every size is in.
    std::optional<engine::Vec2> size_of(const std::filesystem::path& picture) const;

private:
    struct Measure {
        engine::FileStamp stamp;
        engine::Vec2 size;
    };

    void measure_all(const std::stop_token& stop);

    std::filesystem::path resources_;
    std::unordered_map<std::string, Measure> measures_;  // the thread's until `is_complete_`
    std::atomic<bool> is_complete_ = false;
    std::jthread measurer_;  // last, so that it has stopped before the rest goes
};

}  // namespace platform
