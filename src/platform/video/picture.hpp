#pragma once

#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/video/artwork.hpp"

namespace platform {

/// A PNG among the resources.
class Picture : public Artwork {
public:
    /// Reads only the header, and not even that when the size is known.
    explicit Picture(std::filesystem::path file, std::optional<engine::Vec2> measured = std::nullopt);

    /// Any thread may do this ahead of need; otherwise the first sighting does.
    void decode() const;
    const Mosaic& mosaic(Sighting sighting) const override;

private:
    std::filesystem::path file_;

    mutable std::once_flag decoded_;
    mutable std::vector<Mosaic> levels_;  // each half the size of the one before
    mutable double density_ = 0;
    mutable std::exception_ptr failure_;
};

}  // namespace platform
