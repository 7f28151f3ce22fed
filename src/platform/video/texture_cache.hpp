#pragma once

#include <SDL.h>

#include <map>

#include "platform/owned.hpp"
#include "platform/video/artwork.hpp"

namespace platform {

using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// An artwork as the graphics card holds it.
struct Resident {
    SdlTexture texture;  ///< null for one that is empty or broken
    engine::Rect covers;
    bool opaque = false;
    std::size_t bytes = 0;
    std::int64_t last_drawn = 0;
};

/// Keeps on the card what has been drawn lately, within a budget.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Good until `end_frame`. A broken artwork throws once, and is empty from then on.
    const Resident& fetch(const Artwork& artwork, double scale);
    void end_frame();

private:
    struct Key {
        std::uint64_t serial;
        long scale_step;  // 0 for all but lettering

        auto operator<=>(const Key&) const = default;
    };

    void upload(Resident& resident, const Rendition& rendition);
    void make_room(std::size_t wanted);

    SDL_Renderer* renderer_;
    std::map<Key, Resident> residents_;
    std::int64_t frame_ = 0;
};

}  // namespace platform
