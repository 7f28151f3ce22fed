#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "platform/owned.hpp"
#include "platform/video/mosaic.hpp"

namespace platform {

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Keeps on the graphics card the tiles that have been drawn lately.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Good until `end_frame`.
    SDL_Texture* fetch(const std::shared_ptr<const Tile>& tile);
    void end_frame();

private:
    struct Resident {
        SdlTexture texture;
        std::int64_t last_drawn = 0;
    };

    SdlTexture upload(const Tile& tile);

    SDL_Renderer* renderer_;
    std::unordered_map<std::shared_ptr<const Tile>, Resident> residents_;
    // Every tile is unpacked into the same memory: a panel brings dozens at once, and each would otherwise
    // ask the system for fresh pages in the middle of a frame.
    std::vector<engine::Color> unpacked_;
    std::int64_t frame_ = 0;
};

}  // namespace platform
