/*
 * Draws a list of quads in order with SDL. `draw` drops what a solid quad covers, splits the rest
 * into runs that share a clip, and sends each run straight to the screen or, when it has a mask,
 * through two layers. Quads turn into triangles that collect in `vertices_` for as long as
 * `brush_` stays the same, so a change of render target or clip has to come after a `flush`. The
 * exception of a broken picture waits in `failure_` until the frame is complete.
 */
#include "platform/video/renderer.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/video/artwork.hpp"

namespace platform {
namespace {

using engine::Quad;
using engine::Rect;
using engine::Vec2;
using enum engine::Anchor;

SDL_FPoint to_sdl(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

Rect on_screen(const Rect& box, const Viewport& viewport) {
    const Vec2 corner = viewport.to_screen(box.at(top_left));
    return {corner.x, corner.y, box.width * viewport.scale, box.height * viewport.scale};
}

SDL_Rect whole_pixels(const Rect& box) {
    const auto whole = [](double position) { return static_cast<int>(std::lround(position)); };
    return {whole(box.x), whole(box.y), whole(box.right()) - whole(box.x),
            whole(box.bottom()) - whole(box.y)};
}

const Artwork& artwork_of(const Quad& quad) {
    return static_cast<const Artwork&>(*quad.texture);
}

bool is_solid(const Quad& quad) {
    return quad.color.a == 255 && quad.blend == engine::Blend::normal;
}

// Blending is switched off only if the tile has no transparency and the quad's own colour adds
// none.
SDL_BlendMode blend_for(const Quad& quad, bool opaque) {
    if (quad.blend == engine::Blend::add) return SDL_BLENDMODE_ADD;
    return opaque && is_solid(quad) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

SDL_BlendMode blend_of(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                      SDL_BLENDOPERATION_ADD);
}

}  // namespace

// True if nothing behind the quad can be seen within `area`. A turned quad is never counted, since
// the test compares plain edges; a mirrored one is, thanks to `minmax`. The mosaic is asked for
// last because that may decode the picture.
bool Renderer::hides(const Quad& quad, const Rect& area, const Viewport& viewport) {
    const bool upright = quad.corners[0].y == quad.corners[1].y && quad.corners[0].x == quad.corners[3].x;
    if (!is_solid(quad) || !upright || quad.clip.mask) return false;

    const auto [left_edge, right_edge] = std::minmax(quad.corners[0].x, quad.corners[2].x);
    const auto [top_edge, bottom_edge] = std::minmax(quad.corners[0].y, quad.corners[2].y);
    const Rect shown =
        Rect::from_edges(left_edge, top_edge, right_edge, bottom_edge).intersection(quad.clip.box);
    if (!shown.contains(area.at(top_left)) || !shown.contains(area.at(bottom_right))) return false;
    return !quad.texture || mosaic_of(quad, {quad, viewport}).opaque;
}

/// What lies behind a solid backdrop is not drawn, nor waited for: the lobby behind the title, for one.
Renderer::Quads Renderer::without_the_hidden(Quads quads, const Viewport& viewport) {
    if (quads.empty()) return quads;
    // The union of all clips: a quad that fills it covers whatever the others could show.
    Rect drawn = quads[0].clip.box;
    for (const Quad& quad : quads) drawn = drawn.united(quad.clip.box);

    // Searches from the front, so the nearest hiding quad wins. If it is number 3 of 0 to 4, only
    // 3 and 4 are drawn. Number 0 needs no test, as nothing lies behind it.
    std::size_t first = quads.size() - 1;
    while (first > 0 && !hides(quads[first], drawn, viewport)) --first;
    return quads.subspan(first);
}

// A picture whose pixels are broken is drawn blank, and the rest of the frame with it.
const Mosaic& Renderer::mosaic_of(const Quad& quad, const Placement& placement) {
    const Sighting sighting{placement.scale(quad.texture->size), quad.source == Rect{0, 0, 1, 1}};
    try {
        return artwork_of(quad).mosaic(sighting);
    } catch (...) {
        if (!failure_) failure_ = std::current_exception();
        // The second call relies on the artwork throwing only once for a failure: `Picture` gives
        // up its exception at the first call and then returns an empty mosaic. An artwork that
        // threw again would break off the frame.
        return artwork_of(quad).mosaic(sighting);
    }
}

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), textures_(sdl) {
    warm_up();
}

// A graphics driver may make its code for a way of blending at the first sight of it, which takes a frame's
// time. Each way is drawn once here, on the screen and on the layers of masks, and then cleared.
void Renderer::warm_up() {
    // Large enough for a mask over the whole of a usual screen; a larger one grows them when it comes.
    constexpr int most_width = 1280, most_height = 720;
    SDL_Rect layers{0, 0, 0, 0};
    SDL_GetRendererOutputSize(sdl_, &layers.w, &layers.h);
    layers.w = std::clamp(layers.w, 1, most_width);
    layers.h = std::clamp(layers.h, 1, most_height);
    const SdlTexture dot{SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)};
    // Without layers there are no masks to warm up, and the constructor simply ends here.
    if (!dot || !prepare_layers(layers)) return;
    constexpr std::uint32_t white = 0xffffffff;
    SDL_UpdateTexture(dot.get(), nullptr, &white, sizeof white);

    const SDL_Rect corner{0, 0, 1, 1};
    for (SDL_Texture* const target :
         std::array<SDL_Texture*, 3>{mask_layer_.get(), group_layer_.get(), nullptr}) {
        SDL_SetRenderTarget(sdl_, target);
        for (const SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
            SDL_SetTextureBlendMode(dot.get(), blend);
            SDL_RenderCopy(sdl_, dot.get(), nullptr, &corner);
            SDL_SetRenderDrawBlendMode(sdl_, blend);
            SDL_RenderFillRect(sdl_, &corner);
        }
    }
    SDL_SetRenderTarget(sdl_, group_layer_.get());
    // The layers have blend modes of their own, which the loop above does not reach, so each is
    // copied once along the path that `draw_masked` takes.
    SDL_RenderCopy(sdl_, mask_layer_.get(), &corner, &corner);
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderCopy(sdl_, group_layer_.get(), &corner, &corner);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    // SDL may queue its calls. This hands them to the driver now and not with the first frame.
    SDL_RenderFlush(sdl_);
    mask_on_layer_.reset();
}

void Renderer::draw(const engine::DrawList& list, const Viewport& viewport) {
    // A frame that was broken off by an exception may have left vertices behind.
    vertices_.clear();
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);

    // Only neighbours are joined, which keeps the order of the list: clips A, A, B, A make three
    // runs.
    for (Quads rest = without_the_hidden(list, viewport); !rest.empty();) {
        const auto next =
            std::ranges::find_if(rest, [&](const Quad& quad) { return quad.clip != rest[0].clip; });
        draw_clipped({rest.begin(), next}, viewport);
        rest = {next, rest.end()};
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    // This may destroy textures, so it has to wait until every run has been flushed.
    textures_.end_frame();
    // `exchange` empties `failure_`, so the next frame does not throw the same exception again.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Renderer::draw_clipped(Quads quads, const Viewport& viewport) {
    const SDL_Rect box = whole_pixels(on_screen(quads[0].clip.box, viewport));
    if (SDL_RectEmpty(&box)) return;
    if (quads[0].clip.mask && prepare_layers(box)) return draw_masked(quads, box, viewport);

    SDL_RenderSetClipRect(sdl_, &box);
    for (const Quad& quad : quads) add(quad, viewport);
    // The vertices carry no clip with them, so they must go out before the next run sets its own.
    flush();
}

// The mask goes on one layer and the group on the other. The mask is then copied over the group,
// which it multiplies, and the result is laid on the screen. All quads of the run share the clip,
// so the first one speaks for them.
void Renderer::draw_masked(Quads quads, const SDL_Rect& box, const Viewport& viewport) {
    const auto& [area, picture] = quads[0].clip;
    const Quad mask{
        .corners = {area.at(top_left), area.at(top_right), area.at(bottom_right), area.at(bottom_left)},
        .texture = picture,
        .clip = {area}};
    Viewport on_layer = viewport;
    // Moves the corner of `box` to the corner of the layer: with a box at (200, 100), what belongs
    // at (230, 140) on the screen lands at (30, 40).
    on_layer.origin = viewport.origin - Vec2{static_cast<double>(box.x), static_cast<double>(box.y)};
    const SDL_Rect used{0, 0, box.w, box.h};

    // A mask stays as it is for as long as its group is in sight, and a switch to its layer takes time.
    const MaskOnLayer drawn{picture, area, box, viewport.scale, viewport.origin};
    if (mask_on_layer_ != drawn) {
        draw_on(mask_layer_, {&mask, 1}, on_layer);
        mask_on_layer_ = drawn;
    }
    draw_on(group_layer_, quads, on_layer);
    // Scales the group's colour and alpha by the mask's alpha: 0.8 under a mask of 0.5 becomes
    // 0.4, and where the mask is empty nothing stays.
    SDL_RenderCopy(sdl_, mask_layer_.get(), &used, &used);

    SDL_SetRenderTarget(sdl_, nullptr);
    // The screen may still have the clip of an earlier run. Here `box` as the target does the
    // clipping.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderCopy(sdl_, group_layer_.get(), &used, &box);
}

// False where SDL has only its software renderer, which cannot blend this way. A mask is then just its box.
bool Renderer::prepare_layers(const SDL_Rect& box) {
    const auto prepare = [&](SdlTexture& layer, SDL_BlendMode blend) {
        int width = 0, height = 0;
        if (layer) SDL_QueryTexture(layer.get(), nullptr, nullptr, &width, &height);
        // Layers only grow, each side by itself: a box of 800 by 900 turns a layer of 1280 by 720
        // into one of 1280 by 900. A new texture holds no mask, so the record of it is dropped.
        if (width < box.w || height < box.h) {
            mask_on_layer_.reset();
            layer.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                          std::max(width, box.w), std::max(height, box.h)));
        }
        return layer && SDL_SetTextureBlendMode(layer.get(), blend) == 0;
    };
    // Blending onto transparent black leaves colours that are already multiplied by their alpha.
    return prepare(group_layer_, blend_of(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)) &&
           prepare(mask_layer_, blend_of(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
}

void Renderer::draw_on(const SdlTexture& layer, Quads quads, const Viewport& viewport) {
    SDL_SetRenderTarget(sdl_, layer.get());
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    for (const Quad& quad : quads) add(quad, viewport);
    flush();
}

void Renderer::add(const Quad& quad, const Viewport& viewport) {
    // `Placement` divides by the size of the source, and its `scale` by that of the texture, so
    // neither may be zero.
    if (quad.source.empty() || (quad.texture && Rect::centered(quad.texture->size).empty())) return;
    Placement placement{quad, viewport};
    if (!quad.texture) {
        use({nullptr, blend_for(quad, true)});
        return add_part(quad, placement, quad.source, quad.source);
    }

    const bool lettering = artwork_of(quad).lettering;
    // Whole pixels keep the filter from smearing letters that were drawn for exactly this size.
    if (lettering) placement.snap_to_pixels();
    const Rect in_sight = on_screen(quad.clip.box, viewport);
    for (const auto& tile : mosaic_of(quad, placement).tiles) {
        // Letters may reach past the line's box, where `Typeface::render` leaves a margin outside
        // 0 to 1. Cutting them to the source would lose it.
        const Rect part = lettering ? tile->shows : tile->shows.intersection(quad.source);
        // Tested before `fetch`, so a tile out of sight is neither unpacked nor uploaded.
        if (part.empty() || placement.bounds(part).intersection(in_sight).empty()) continue;
        use({textures_.fetch(tile), blend_for(quad, tile->opaque)});
        add_part(quad, placement, part, tile->covers);
    }
}

// Adds two triangles. `part` and `covers` are both fractions of the whole artwork: on a tile that
// covers 0.25 to 0.75, the point 0.5 lies at 0.5 of the texture. The clamp stops rounding from
// leading outside it.
void Renderer::add_part(const Quad& quad, const Placement& placement, const Rect& part, const Rect& covers) {
    for (const auto corner : {top_left, top_right, bottom_right, top_left, bottom_right, bottom_left}) {
        const Vec2 point = part.at(corner);
        const Vec2 on_texture{std::clamp((point.x - covers.x) / covers.width, 0.0, 1.0),
                              std::clamp((point.y - covers.y) / covers.height, 0.0, 1.0)};
        vertices_.push_back({to_sdl(placement.at(point)),
                             {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                             to_sdl(on_texture)});
    }
}

void Renderer::use(Brush brush) {
    // The waiting vertices belong to the old brush, so they are drawn before it is replaced.
    if (brush != brush_) flush();
    brush_ = brush;
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    if (brush_.texture) {
        SDL_SetTextureBlendMode(brush_.texture, brush_.blend);
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, brush_.blend);
    }
    SDL_RenderGeometry(sdl_, brush_.texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                       0);
    vertices_.clear();
}

}  // namespace platform
