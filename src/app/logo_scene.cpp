/*
 * Shows the splash, loads the music tracks and charsets, then fades in the title and moves on to
 * the game scene. The title and the loading indicator sit on the display's stage, not in the
 * scene's view, so they outlast the scene change. loading() fades them later, from whichever scene
 * is showing.
 */
#include "app/logo_scene.hpp"

#include <algorithm>
#include <memory>

namespace zephra {

namespace {

constexpr auto splash_time = 700ms;
constexpr auto fade_time = 200ms;

// Grows a picture that a wide screen would otherwise show the ends of.
double cover_scale(const App& app, double width) {
    // Never shrinks: at a width of 640 a 567-wide picture is scaled by about 1.13, and at 480 it
    // stays at 1.
    return std::max(1.0, app.W / width);
}

// The game can do without its splash, which would be gone in a moment: a broken one is only named.
void create(App& app, engine::Group view) {
    app.engine.errors.guard([&] {
        view.add_image(
            "images/splash.png",
            {.x = app.W / 2, .y = H / 2, .width = 567, .height = H, .scale = cover_scale(app, 567)});
    });
}

void show_title(App& app) {
    loading(app, Loading::busy);
    // The scene changes only once the fade has ended, so the title already covers the switch.
    app.tweens.to(app.elements.title, {.alpha = 1, .time = fade_time, .then = [&app] {
                                           app.engine.scenes.go_to(game_scene_name,
                                                                   engine::Transition::cross_fade);
                                       }});
}

engine::Timer enter(App& app) {
    app.tracks = load_tracks(app.engine);
    app.engine.display.register_charset("Days", "score");
    app.engine.display.register_charset("Days_silver", "silver");
    app.engine.display.register_charset("time", "time");
    return app.timers.after(splash_time, [&app] { show_title(app); });
}

}  // namespace

// Needs the language file loaded first, since _s() throws on a missing key, and must run before
// loading(), which fades the images made here.
void add_logo_scene(App& app) {
    const engine::Group top = app.engine.display.stage();
    app.elements.title = top.add_image(
        app._s("images/title.png"),
        {.x = app.W / 2, .y = H / 2, .width = 588, .height = H, .alpha = 0, .scale = cover_scale(app, 588)});
    app.elements.loading_img =
        top.add_image(app._s("images/ui_png/loading.png"),
                      {.x = app.W - 80, .y = 20, .width = 140.7, .height = 29.48, .alpha = 0});

    // Shared because both callbacks outlive this function and need the same timer: exit cancels
    // what enter started, so show_title() can't fire after the scene is left.
    const auto wait = std::make_shared<engine::Timer>();
    app.engine.scenes.add(logo_scene_name, {
                                               .create = [&app](engine::Group view) { create(app, view); },
                                               .enter = [&app, wait](engine::Group) { *wait = enter(app); },
                                               .exit = [wait](engine::Group) { wait->cancel(); },
                                           });
}

void loading(App& app, Loading mode) {
    app.tweens.to(app.elements.loading_img, {.alpha = mode == Loading::busy ? 1 : 0, .time = fade_time});
    if (mode == Loading::complete) app.tweens.to(app.elements.title, {.alpha = 0, .time = fade_time});
}

}  // namespace zephra
