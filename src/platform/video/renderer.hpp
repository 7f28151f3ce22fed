#pragma once

#include <SDL.h>

#include <exception>
#include <optional>
#include <span>

#include "platform/video/placement.hpp"
#include "platform/video/texture_cache.hpp"

namespace platform {

/// Turns a draw list into as few SDL calls as its order allows. The textures must come from a `Gallery`.
class Renderer {
public:
    /// Makes ready, while nothing is on the screen yet, what the first sight of a mask or of a way of
    /// blending would otherwise make in the middle of a frame.
    explicit Renderer(SDL_Renderer* sdl);

    /// The whole list, even where a picture is broken. Then it throws, naming the first, which is blank from
    /// then on.
    void draw(const engine::DrawList& list, const Viewport& viewport);

private:
    using Quads = std::span<const engine::Quad>;

    struct Brush {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;

        bool operator==(const Brush&) const = default;
    };

    bool hides(const engine::Quad& quad, const engine::Rect& area, const Viewport& viewport);
    Quads without_the_hidden(Quads quads, const Viewport& viewport);
    const Mosaic& mosaic_of(const engine::Quad& quad, const Placement& placement);
    void draw_clipped(Quads quads, const Viewport& viewport);
    void draw_masked(Quads quads, const SDL_Rect& box, const Viewport& viewport);
    bool prepare_layers(const SDL_Rect& box);
    void warm_up();
    void draw_on(const SdlTexture& layer, Quads quads, const Viewport& viewport);
    void add(const engine::Quad& quad, const Viewport& viewport);
    void add_part(const engine::Quad& quad, const Placement& placement, const engine::Rect& part,
                  const engine::Rect& covers);
    void use(Brush brush);
    void flush();

    SDL_Renderer* sdl_;
    TextureCache textures_;
    /// What the mask layer holds. Pictures live as long as the gallery, so one is never taken for another.
    struct MaskOnLayer {
        const engine::Texture* picture = nullptr;
        engine::Rect area;
        SDL_Rect box{};
        double scale = 0;
        engine::Vec2 origin;

        bool operator==(const MaskOnLayer& other) const {
            return picture == other.picture && area == other.area && SDL_RectEquals(&box, &other.box) &&
                   scale == other.scale && origin == other.origin;
        }
    };

    SdlTexture group_layer_, mask_layer_;
    std::optional<MaskOnLayer> mask_on_layer_;
    Brush brush_;
    std::vector<SDL_Vertex> vertices_;
    std::exception_ptr failure_;
};

}  // namespace platform
