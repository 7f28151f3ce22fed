/*
 * Builds each theme's scenery from a table of layers and scrolls the theme on show to the right.
 * Creation gives a theme a far and a near group and fills them in table order; showing and tinting
 * then act on those two groups and leave the layers alone. Each frame adds to a layer's travel,
 * and the places of its two copies are worked out afresh from that one number. The game's
 * backgrounds object must exist before creation, and creation must come before the other calls,
 * except prefetching, which reads just the table.
 */
#include "game/scene/backgrounds.hpp"

#include <cmath>

#include "game/scene/geometry.hpp"

namespace zephra {

namespace {

// A layer repeats as its picture and that picture's mirror image, which always meet well. They overlap by a
// unit, or a hairline would show between them.
constexpr double bgWidth = 1335;
constexpr double copy_step = bgWidth - 1;
// One picture and one mirror image make 2 * 1334 = 2668 units, after which the layer looks the
// same again.
constexpr double layer_period = 2 * copy_step;

// A far layer follows the camera at half its pace.
enum class Depth { far, near };

struct LayerSpec {
    Theme theme;
    const char* image;
    Depth depth;
    double pace;  // units a millisecond for each speed step
};

constexpr double far_pace = 1.0 / 30;
constexpr double middle_pace = 1.0 / 20;
constexpr double near_pace = 1.0 / 15;

// Back to front. Each stands on the bottom edge of the screen.
constexpr LayerSpec layer_specs[] = {
    {Theme::forest, "images/bg/forest/bg.png", Depth::far, far_pace},
    {Theme::forest, "images/bg/forest/bg_middle.png", Depth::near, middle_pace},
    {Theme::forest, "images/bg/forest/bg_middle2.png", Depth::near, near_pace},
    {Theme::city, "images/bg/bg.png", Depth::far, far_pace},
    {Theme::city, "images/bg/bg_middle.png", Depth::near, middle_pace},
    {Theme::city, "images/bg/bg_middle2.png", Depth::near, near_pace},
    {Theme::sky, "images/bg/sky/bg.png", Depth::far, 2 * far_pace},
    {Theme::beach, "images/bg/beach/bg_middle.png", Depth::near, 3 * middle_pace},
    {Theme::city2, "images/bg/city2/bg.png", Depth::far, far_pace},
    {Theme::city2, "images/bg/city2/bg_middle.png", Depth::near, middle_pace},
    {Theme::city2, "images/bg/city2/bg_middle2.png", Depth::near, near_pace},
    {Theme::forest2, "images/bg/forest2/bg.png", Depth::far, far_pace},
    {Theme::forest2, "images/bg/forest2/bg_middle.png", Depth::near, middle_pace},
    {Theme::forest2, "images/bg/forest2/bg_middle2.png", Depth::near, near_pace},
    {Theme::castle, "images/bg/castle/bg.png", Depth::far, far_pace},
    {Theme::castle, "images/bg/castle/bg_middle.png", Depth::near, 2 * middle_pace},
};

struct Layer {
    engine::Image picture, mirrored;
    double pace = 0;
    // Units scrolled so far, wrapped at layer_period; place() turns it into positions.
    double travel = 0;
};

struct Scenery {
    engine::Group far, near;
    std::vector<Layer> layers;
};

// A copy that has left the screen goes back behind the other one.
void place(const Layer& layer, double screen_width) {
    // The left edge runs from screen_width - 2668 up to screen_width and then jumps back. The pair
    // covers a screen of up to 1334 units.
    const auto center = [&](double travel) {
        const double left = screen_width - layer_period + std::fmod(travel, layer_period);
        return left + bgWidth / 2;
    };
    // The offset puts the picture's left edge at 0 when the layer's travel is 0. On a screen 568
    // wide, fmod gets 2100 and left is 568 - 2668 + 2100 = 0; the mirrored copy gets 3434, wraps
    // to 766 and starts at -1334.
    const double travel = layer.travel + layer_period - screen_width;
    layer.picture.set_x(center(travel));
    layer.mirrored.set_x(center(travel + copy_step));
}

void add_layer(Scenery& scenery, const LayerSpec& spec, double screen_width) {
    const engine::Group parent = spec.depth == Depth::far ? scenery.far : scenery.near;
    const auto add_copy = [&] { return parent.add_image(spec.image, {.y = H, .anchor = Anchor::bottom}); };
    const Layer& layer = scenery.layers.emplace_back(Layer{add_copy(), add_copy(), spec.pace});
    layer.mirrored.set_x_scale(-1);
    place(layer, screen_width);
}

// The beach has no far layer, and the camera can rise above its picture.
void extend_sky(const Scenery& beach, double screen_width) {
    constexpr engine::Color storm_sky{0x56, 0x4a, 0x7c};
    // The picture's height decides where the sky ends; the extra unit below makes them overlap, so
    // that no gap shows.
    const double picture_top = H - beach.layers.front().picture.height();
    beach.near.add_rect({.y = world_top,
                         .width = screen_width,
                         .height = picture_top + 1 - world_top,
                         .color = storm_sky,
                         .anchor = Anchor::top_left});
}

}  // namespace

struct Backgrounds {
    ById<Theme, Scenery> themes;
    Theme shown = Theme::forest;
};

void prefetch_background(Game& game, Theme theme) {
    for (const LayerSpec& spec : layer_specs) {
        if (spec.theme == theme) game.engine.display.prefetch(spec.image);
    }
}

void create_backgrounds(Game& game) {
    auto& themes = game.backgrounds->themes;
    for (Scenery& scenery : themes) {
        scenery.far = game.group.bg2.add_group();
        scenery.near = game.group.bg.add_group();
    }
    // The groups above must exist before a layer is added to them, and the beach's layer before
    // extend_sky() measures it. Layers are only appended, so this is to run once.
    for (const LayerSpec& spec : layer_specs) add_layer(themes[spec.theme], spec, game.W);
    extend_sky(themes[Theme::beach], game.W);
    show_background(game, Theme::forest);
}

void show_background(Game& game, Theme theme) {
    game.backgrounds->shown = theme;
    for (const Theme each : all_ids<Theme>) {
        const Scenery& scenery = game.backgrounds->themes[each];
        scenery.far.set_visible(each == theme);
        scenery.near.set_visible(each == theme);
    }
}

void tint_background(Game& game, Theme theme, engine::Color tint) {
    const Scenery& scenery = game.backgrounds->themes[theme];
    scenery.far.set_tint(tint);
    scenery.near.set_tint(tint);
}

engine::Group scenery_of(Game& game, Theme theme) {
    return game.backgrounds->themes[theme].near;
}

void scroll_backgrounds(Game& game, Millis elapsed) {
    for (Layer& layer : game.backgrounds->themes[game.backgrounds->shown].layers) {
        // At speed step 3, a frame of 16 ms moves a far_pace layer by 3 * 16 / 30 = 1.6 units.
        // Wrapping shifts nothing on screen, since place() works modulo the same period. Hidden
        // themes keep their travel until they are shown again.
        layer.travel = std::fmod(layer.travel + layer.pace * game.speed_step * elapsed.count(), layer_period);
        place(layer, game.W);
    }
}

}  // namespace zephra
