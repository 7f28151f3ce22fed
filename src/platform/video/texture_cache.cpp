#include "platform/video/texture_cache.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

// Only what is on the screen right now may exceed it.
constexpr std::size_t budget = 64 << 20;
// A counter makes a new line of lettering every frame, so these are not left to pile up.
constexpr int lettering_lifetime = 30;
constexpr double scale_steps = 1024;

}  // namespace

const Resident& TextureCache::fetch(const Artwork& artwork, double scale) {
    const long step = artwork.lettering ? std::max(std::lround(scale * scale_steps), 1L) : 0;
    const auto [entry, is_new] = residents_.try_emplace({artwork.serial, step});
    Resident& resident = entry->second;
    resident.last_drawn = frame_;
    if (is_new) upload(resident, artwork.render(scale));
    return resident;
}

void TextureCache::end_frame() {
    std::erase_if(residents_, [this](const auto& entry) {
        return entry.first.scale_step != 0 && frame_ - entry.second.last_drawn > lettering_lifetime;
    });
    ++frame_;
}

void TextureCache::upload(Resident& resident, const Rendition& rendition) {
    const Bitmap& bitmap = rendition.bitmap;
    if (bitmap.pixels.empty()) return;

    const std::size_t bytes = bitmap.pixels.size() * sizeof(engine::Color);
    make_room(bytes);
    SdlTexture texture{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         bitmap.width, bitmap.height)};
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.pitch()) != 0) {
        throw std::runtime_error{std::string{"cannot make a texture: "} + SDL_GetError()};
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    resident = {std::move(texture), rendition.covers, rendition.opaque, bytes, frame_};
}

void TextureCache::make_room(std::size_t wanted) {
    for (const auto& [key, resident] : residents_) wanted += resident.bytes;

    // The empty ones free nothing, and a broken one would be reported again.
    const auto last_use = [this](const auto& entry) {
        return entry.second.texture ? entry.second.last_drawn : frame_;
    };
    while (wanted > budget) {
        const auto stalest = std::ranges::min_element(residents_, {}, last_use);
        // What the last frame drew, this one is probably about to.
        if (last_use(*stalest) >= frame_ - 1) return;
        wanted -= stalest->second.bytes;
        residents_.erase(stalest);
    }
}

}  // namespace platform
