/*
 * Times the engine's drawing against a plain SDL renderer that is given the same draw lists.
 * measure_drawing plays a whole run and, for a short stretch of each round, draws every frame
 * twice, first through the player and then through BareSdl. BareSdl must have loaded the textures
 * of a list before it draws it, and that loading is left out of the timing.
 */
#include <SDL.h>
#include <fmt/core.h>

#include <cmath>
#include <map>

#include "bench/figures.hpp"
#include "bench/player.hpp"
#include "bench/stopwatch.hpp"
#include "config.hpp"
#include "platform/video/artwork.hpp"
#include "platform/video/texture_cache.hpp"

namespace bench {
namespace {

using platform::SdlTexture;

// Half a second in twenty is drawn both ways.
constexpr int frames_a_round = 1200, frames_compared = 30;

/// The plainest way to draw a list: each picture one whole texture, each quad one call, no clips.
class BareSdl {
public:
    explicit BareSdl(platform::Viewport viewport) : viewport_(viewport) {}

    void load(const engine::DrawList& quads) {
        for (const engine::Quad& quad : quads) {
            // A quad without a texture is plain colour and needs nothing loaded.
            if (quad.texture && !textures_.contains(quad.texture))
                textures_[quad.texture] = upload(*quad.texture);
        }
    }

    void forget() { textures_.clear(); }

    void draw(const engine::DrawList& quads) {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        for (const engine::Quad& quad : quads) draw(quad);
        SDL_RenderPresent(sdl_);
    }

private:
    void draw(const engine::Quad& quad) {
        using enum engine::Anchor;
        // In order round the quad, so that the two triangles meet along the diagonal from top left
        // to bottom right. The quad's own corners are read in this same order.
        constexpr std::array corners{top_left, top_right, bottom_right, bottom_left};
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        const auto point = [](engine::Vec2 at) {
            return SDL_FPoint{static_cast<float>(at.x), static_cast<float>(at.y)};
        };

        std::array<SDL_Vertex, corners.size()> vertices;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            vertices[index] = {point(viewport_.to_screen(quad.corners[index])),
                               {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                               point(quad.source.at(corners[index]))};
        }
        // Throws for a texture that load has not seen.
        SDL_Texture* const texture = quad.texture ? textures_.at(quad.texture).get() : nullptr;
        const bool adds = quad.blend == engine::Blend::add;
        // SDL keeps the blend mode with the texture, and an earlier quad may have left the other
        // one. Quads without a texture use the renderer's mode, set at the start of the frame.
        if (texture) SDL_SetTextureBlendMode(texture, adds ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl_, texture, vertices.data(), vertices.size(), triangles.data(),
                           triangles.size());
    }

    /// Puts the picture together again from its tiles.
    SdlTexture upload(const engine::Texture& picture) {
        // The cast is unchecked: the textures in a draw list must be Artwork.
        const auto& tiles =
            static_cast<const platform::Artwork&>(picture).mosaic({viewport_.scale, false}).tiles;
        const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
        // `covers` is a tile's share of the picture, so 256 pixels that cover 0.25 of it make 1024
        // in all. Without tiles the size is 1, as SDL refuses an empty texture.
        const int width = tiles.empty() ? 1 : whole(tiles[0]->width / tiles[0]->covers.width);
        const int height = tiles.empty() ? 1 : whole(tiles[0]->height / tiles[0]->covers.height);

        SdlTexture texture{
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)};
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        for (const auto& tile : tiles) {
            const platform::Bitmap pixels = tile->unpack();
            const SDL_Rect place{whole(tile->covers.x * width), whole(tile->covers.y * height), pixels.width,
                                 pixels.height};
            SDL_UpdateTexture(texture.get(), &place, pixels.pixels.data(), pixels.pitch());
        }
        return texture;
    }

    // Borrowed from the window whose GL context is current, so that window and its renderer must
    // exist before this object is made.
    SDL_Renderer* sdl_ = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    platform::Viewport viewport_;
    std::map<const engine::Texture*, SdlTexture> textures_;
};

Millis time_of(auto work) {
    const Millis start = wall_clock();
    work();
    return wall_clock() - start;
}

}  // namespace

Figures measure_drawing(const engine::Options& options) {
    Player player{options};
    engine::Engine& engine = player.game().engine;
    const engine::Vec2 screen{static_cast<double>(options.screen.width),
                              static_cast<double>(options.screen.height)};
    BareSdl bare_sdl{{zephra::content_for(options), screen}};

    Millis ours{}, bare{};
    int frames = 0, compared = 0;
    player.play_whole_run([&] {
        engine.step();
        // In play the beat runs from 0 to 1199: 0 only warms up, 1 to 30 are compared and the rest
        // are not drawn. Outside play it is 1200, which is passed over as well and does not
        // advance `frames`.
        const int beat = player.game().state.play ? frames++ % frames_a_round : frames_a_round;
        if (beat > frames_compared) return bare_sdl.forget();
        // In play the tiles would be on the card already.
        if (beat == 0) return player.draw();

        ours += time_of([&] { player.draw(); });
        // The engine does not step between the two, so both draw the same frame.
        const engine::DrawList& quads = engine.display.draw_list();
        bare_sdl.load(quads);
        bare += time_of([&] { bare_sdl.draw(quads); });
        ++compared;
    });
    // The sums are divided, not the times of single frames, so a slow frame weighs as much as it
    // costs.
    return {{"drawing / bare SDL", ours / bare, 1.25, "x",
             fmt::format("{:.2f} ms against {:.2f} ms, over {} frames from all along a run",
                         ours.count() / compared, bare.count() / compared, compared)}};
}

}  // namespace bench
