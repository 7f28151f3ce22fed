/*
 * Uploads a tile when it is first fetched and keeps its texture until the tile has gone undrawn
 * too long or nobody else holds it. `end_frame` does the clearing and advances the clock, so it
 * belongs after the last draw call that uses a fetched texture.
 */
#include "platform/video/texture_cache.hpp"

#include <stdexcept>

namespace platform {
namespace {

// In frames. Long enough for an animation to come round again; a tile costs little to bring back.
constexpr int lifetime = 90;

}  // namespace

SDL_Texture* TextureCache::fetch(const std::shared_ptr<const Tile>& tile) {
    Resident& resident = residents_[tile];
    // If `upload` throws, the entry stays without a texture and the next fetch tries again.
    if (!resident.texture) resident.texture = upload(*tile);
    resident.last_drawn = frame_;
    return resident.texture.get();
}

void TextureCache::end_frame() {
    std::erase_if(residents_, [this](const auto& entry) {
        // A count of 1 means that only this map still holds the tile.
        const bool orphaned = entry.first.use_count() == 1;
        return orphaned || frame_ - entry.second.last_drawn > lifetime;
    });
    ++frame_;
}

SdlTexture TextureCache::upload(const Tile& tile) {
    tile.unpack_into(unpacked_);
    SdlTexture texture{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         tile.width, tile.height)};
    const int pitch = tile.width * static_cast<int>(sizeof(engine::Color));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, unpacked_.data(), pitch) != 0) {
        throw std::runtime_error{std::string{"cannot make a texture: "} + SDL_GetError()};
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace platform
