#pragma once

#include <filesystem>
#include <future>

#include "platform/video/artwork.hpp"

namespace platform {

class Worker;

/// A PNG among the resources.
///
/// All of them decoded would be several times the memory that the game may take, and decoding one on first
/// sight would cost frames. So they are decoded ahead, and wait in a packing that opens far faster than PNG.
class Picture : public Artwork {
public:
    /// Reads only the header.
    explicit Picture(std::filesystem::path file);

    void decode_ahead(Worker& worker);
    Rendition render(double scale) const override;

private:
    struct Packed {
        Rendition outline;  // all but the pixels
        std::vector<char> bytes;
    };

    static Packed pack(Rendition rendition);

    std::filesystem::path file_;
    std::shared_future<Packed> packed_;
};

}  // namespace platform
