#include "platform/video/renderer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using engine::Quad;
using engine::Rect;
using engine::Vec2;

/// A quad on the screen: where its source's top left corner goes, and its two edges from there.
struct Placement {
    Vec2 origin, across, down;

    Placement(const Quad& quad, const Viewport& viewport)
        : origin(viewport.to_screen(quad.corners[0])),
          across((quad.corners[1] - quad.corners[0]) * viewport.scale),
          down((quad.corners[3] - quad.corners[0]) * viewport.scale) {}

    Vec2 at(Vec2 fraction) const { return origin + across * fraction.x + down * fraction.y; }
    double scale_of(Vec2 size) const {
        return std::max(std::hypot(across.x, across.y) / size.x, std::hypot(down.x, down.y) / size.y);
    }
};

const Artwork* artwork_of(const engine::Texture* texture) {
    return static_cast<const Artwork*>(texture);
}

Vec2 fraction_of(const Rect& box, Vec2 point) {
    return {(point.x - box.x) / box.width, (point.y - box.y) / box.height};
}

SDL_FPoint to_sdl(Vec2 point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

SDL_Rect pixels_of(const Rect& box, const Viewport& viewport) {
    const Vec2 from = viewport.to_screen({box.left(), box.top()}),
               to = viewport.to_screen({box.right(), box.bottom()});
    const auto whole = [](double position) { return static_cast<int>(std::lround(position)); };
    return {whole(from.x), whole(from.y), whole(to.x) - whole(from.x), whole(to.y) - whole(from.y)};
}

/// Whether the quad's shape leaves nothing of `area` uncovered.
bool spans(const Quad& quad, const Rect& area) {
    const auto [left, right] = std::minmax(quad.corners[0].x, quad.corners[2].x);
    const auto [top, bottom] = std::minmax(quad.corners[0].y, quad.corners[2].y);
    const Rect shown = Rect::from_edges(left, top, right, bottom).intersection(quad.clip.box);
    return quad.corners[0].y == quad.corners[1].y && quad.corners[0].x == quad.corners[3].x &&
           !quad.clip.mask && shown.contains({area.left(), area.top()}) &&
           shown.contains({area.right(), area.bottom()});
}

bool is_solid(const Quad& quad) {
    return quad.color.a == 255 && quad.blend == engine::Blend::normal;
}

SDL_BlendMode blend_of(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                      SDL_BLENDOPERATION_ADD);
}

}  // namespace

void Renderer::draw(const engine::DrawList& list, const Viewport& viewport) {
    vertices_.clear();
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);

    for (Quads rest = without_the_covered(list, viewport); !rest.empty();) {
        const auto next =
            std::ranges::find_if(rest, [&](const Quad& quad) { return quad.clip != rest[0].clip; });
        draw_clipped({rest.begin(), next}, viewport);
        rest = {next, rest.end()};
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    textures_.end_frame();
}

// What lies behind a solid backdrop is neither drawn nor even decoded: the lobby behind the title, for one.
Renderer::Quads Renderer::without_the_covered(Quads quads, const Viewport& viewport) {
    if (quads.empty()) return quads;
    Rect drawn = quads[0].clip.box;
    for (const Quad& quad : quads) drawn = drawn.united(quad.clip.box);

    const auto hides_all = [&](const Quad& quad) {
        if (!is_solid(quad) || !spans(quad, drawn)) return false;
        return !quad.texture || textures_.fetch(*artwork_of(quad.texture), viewport.scale).opaque;
    };
    const auto backdrop = std::find_if(quads.rbegin(), quads.rend(), hides_all);
    return backdrop == quads.rend() ? quads : Quads{std::prev(backdrop.base()), quads.end()};
}

void Renderer::draw_clipped(Quads quads, const Viewport& viewport) {
    const SDL_Rect box = pixels_of(quads[0].clip.box, viewport);
    if (SDL_RectEmpty(&box)) return;
    if (quads[0].clip.mask && prepare_layer(box)) return draw_masked(quads, box, viewport);

    SDL_RenderSetClipRect(sdl_, &box);
    for (const Quad& quad : quads) add(quad, viewport);
    flush();
}

void Renderer::draw_masked(Quads quads, const SDL_Rect& box, const Viewport& viewport) {
    const Resident& mask = textures_.fetch(*artwork_of(quads[0].clip.mask), viewport.scale);
    if (!mask.texture) return;
    const SDL_FRect shape{
        static_cast<float>(mask.covers.x * box.w), static_cast<float>(mask.covers.y * box.h),
        static_cast<float>(mask.covers.width * box.w), static_cast<float>(mask.covers.height * box.h)};
    const SDL_Rect kept = pixels_of({shape.x, shape.y, shape.w, shape.h}, {});
    Viewport on_layer = viewport;
    on_layer.origin = viewport.origin - Vec2{static_cast<double>(box.x), static_cast<double>(box.y)};

    SDL_SetRenderTarget(sdl_, layer_.get());
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    SDL_RenderSetClipRect(sdl_, &kept);
    for (const Quad& quad : quads) add(quad, on_layer);
    flush();
    SDL_SetTextureBlendMode(mask.texture.get(), blend_of(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
    SDL_RenderCopyF(sdl_, mask.texture.get(), nullptr, &shape);

    const SDL_Rect used{0, 0, box.w, box.h};
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderCopy(sdl_, layer_.get(), &used, &box);
}

// False where SDL has only its software renderer, which cannot blend this way. A mask is then just its box.
bool Renderer::prepare_layer(const SDL_Rect& box) {
    int width = 0, height = 0;
    if (layer_) SDL_QueryTexture(layer_.get(), nullptr, nullptr, &width, &height);
    if (width < box.w || height < box.h) {
        layer_.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                       std::max(width, box.w), std::max(height, box.h)));
    }
    // Blending onto transparent black leaves colours that are already multiplied by their alpha.
    const auto premultiplied = blend_of(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    return layer_ && SDL_SetTextureBlendMode(layer_.get(), premultiplied) == 0;
}

void Renderer::add(const Quad& quad, const Viewport& viewport) {
    Placement placement{quad, viewport};
    Brush brush{.blend = quad.blend == engine::Blend::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND};
    Rect part = quad.source, covers = quad.source;
    bool opaque = true;

    if (const Artwork* artwork = artwork_of(quad.texture)) {
        if (artwork->size.x <= 0 || artwork->size.y <= 0) return;
        const Resident& resident =
            textures_.fetch(*artwork, artwork->lettering ? placement.scale_of(artwork->size) : 1);
        covers = resident.covers;
        part = artwork->lettering ? covers : part.intersection(covers);
        if (!resident.texture || part.width < 0 || part.height < 0) return;
        if (artwork->lettering)
            placement.origin = {std::round(placement.origin.x), std::round(placement.origin.y)};
        brush.texture = resident.texture.get();
        opaque = resident.opaque;
    }
    if (opaque && is_solid(quad)) brush.blend = SDL_BLENDMODE_NONE;
    if (brush != brush_) flush();
    brush_ = brush;

    using enum engine::Anchor;
    for (const auto corner : {top_left, top_right, bottom_right, top_left, bottom_right, bottom_left}) {
        // A source may be a mere line or point of its texture, stretched over the whole quad.
        const Vec2 on_quad =
            quad.source.empty() ? Rect{0, 0, 1, 1}.at(corner) : fraction_of(quad.source, part.at(corner));
        const Vec2 on_texture = fraction_of(covers, part.at(corner));
        vertices_.push_back(
            {to_sdl(placement.at(on_quad)),
             {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
             to_sdl({std::clamp(on_texture.x, 0.0, 1.0), std::clamp(on_texture.y, 0.0, 1.0)})});
    }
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
