/*
 * Walks the tree from the root and turns what the content of each drawn node draws into quads on
 * the screen. walk() passes down a View that gathers transform, alpha, tint, blend and clip, and
 * paint() lends it to the Painter for one visit. draw() and replay() both end in emit(), which
 * applies tint and alpha and drops quads that are transparent or outside their clip. The drawing
 * calls need that view, so they work only during a visit.
 */
#include "engine/display/painter.hpp"

#include <cmath>

#include "engine/display/stage.hpp"

namespace engine {
namespace {

// A sliver of a sliced texture's middle is always left to stretch: a source of no width draws nothing.
constexpr double widest_border = 0.49;

// Nothing travels this far in a frame. A longer move is a jump, and is not smeared over the frame.
constexpr double longest_glide = 100;

// Where to draw a node that moved in this frame, from its previous position at 0 to its current
// one at 1: after a move from 10 to 20, a `between` of 0.25 gives 12.5.
Vec2 shown_position(const NodeData& node, double between) {
    const std::int64_t frame = node.stage->frame;
    if (node.moved_frame != frame || node.shown_frame == frame) return node.position;
    const Vec2 move = node.position - node.previous_position;
    if (std::max(std::abs(move.x), std::abs(move.y)) > longest_glide) return node.position;
    return node.position - move * (1 - between);
}

Color multiply(Color a, Color b) {
    // Adding 127 rounds to the nearest value: 200 times 200 gives 157, not 156.
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

// The four edges of three slices.
std::array<double, 4> cuts(double start, double length, double border) {
    return {start, start + border, start + length - border, start + length};
}

}  // namespace

View View::enter(const NodeData& node, double between) const {
    View view{transform * node.to_parent(shown_position(node, between)), alpha * node.alpha,
              multiply(tint, node.tint), node.blend == Blend::add ? Blend::add : blend, clip};
    if (node.content && node.content->zoom != 1) {
        view.transform = view.transform * Transform{{node.content->zoom, 0}, {0, node.content->zoom}};
    }
    if (node.clip) {
        // The clip is an upright box on the screen, so a rotated area is clipped by its bounds.
        // Boxes narrow from parent to child, while a mask replaces the inherited one.
        view.clip.box = clip.box.intersection(view.transform.bounds(node.clip->area));
        if (node.clip->mask) view.clip.mask = node.clip->mask.get();
    }
    return view;
}

void Painter::paint(Stage& stage, double between, DrawList& quads, std::vector<TexturePtr>* keep) {
    Painter painter{stage, quads, keep};
    walk(*stage.root, View{.clip = {stage.screen}}, between, [&](const NodeData& node, const View& view) {
        painter.view_ = &view;
        if (node.clip) painter.retain(node.clip->mask);
        if (node.content) node.content->draw(painter);
        painter.view_ = nullptr;  // the view ends with this visit
    });
}

void Painter::draw(const TexturePtr& texture, const Rect& box, Color color, const Rect& source) {
    if (box.empty()) return;
    retain(texture);
    emit({view_->transform.corners(box), texture.get(), source, color, view_->blend, view_->clip});
}

void Painter::draw_sliced(const TexturePtr& texture, const Rect& box, double border, Vec2 source_border,
                          Color color) {
    // Opposite borders must not overlap: a border of 15 on a box of 60 by 20 becomes 10, which
    // leaves the middle row without height.
    border = std::min({border, box.width / 2, box.height / 2});
    const auto xs = cuts(box.x, box.width, border);
    const auto ys = cuts(box.y, box.height, border);
    const auto us = cuts(0, 1, std::min(source_border.x, widest_border));
    const auto vs = cuts(0, 1, std::min(source_border.y, widest_border));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            draw(texture, Rect::from_edges(xs[column], ys[row], xs[column + 1], ys[row + 1]), color,
                 Rect::from_edges(us[column], vs[row], us[column + 1], vs[row + 1]));
        }
    }
}

void Painter::fill(const Rect& box, Color color, double radius) {
    if (radius <= 0) return draw(nullptr, box, color);
    if (!stage_.disc) stage_.disc = stage_.graphics.disc();
    // Each corner takes almost a quarter of the disc, and its thin middle is stretched over the
    // rest.
    draw_sliced(stage_.disc, box, radius, {widest_border, widest_border}, color);
}

void Painter::replay(const DrawList& quads, const std::vector<TexturePtr>& textures) {
    for (const TexturePtr& texture : textures) retain(texture);
    // Each quad is copied, so the saved list stays in its own coordinates and can be replayed
    // under another view.
    for (Quad quad : quads) {
        for (Vec2& corner : quad.corners) corner = view_->transform(corner);
        quad.clip.box = view_->clip.box.intersection(view_->transform.bounds(quad.clip.box));
        emit(quad);
    }
}

void Painter::emit(Quad quad) {
    quad.color = multiply(quad.color, view_->tint);
    quad.color.a = static_cast<std::uint8_t>(std::lround(quad.color.a * view_->alpha));
    if (quad.color.a == 0 || Transform::enclose(quad.corners).intersection(quad.clip.box).empty()) return;
    quads_.push_back(quad);
}

void Painter::retain(const TexturePtr& texture) {
    if (keep_ && texture) keep_->push_back(texture);
}

}  // namespace engine
