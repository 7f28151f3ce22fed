/*
 * Changes the background behind a moving wipe. `change_bg` records the wanted theme, starts the
 * wipe and the new mood at once, and leaves the swap of the picture to a timer set for when the
 * wipe covers the screen. `ThemeChange` therefore runs ahead of `state.running_bg`, which names
 * the theme still on show until `switch_to` runs.
 */
#include "game/run/themes.hpp"

#include "game/run/music.hpp"
#include "game/scene/backgrounds.hpp"

namespace zephra {

struct ThemeChange {
    std::optional<Theme> wanted;
    engine::Timer switch_timer;
};

namespace {

struct Mood {
    engine::Sound Tracks::*track;
    bool rain = false;
    engine::Color tint = engine::white;  // tells apart the worlds that share a theme
};

constexpr std::array<Mood, 8> world_moods{{
    {&Tracks::music},
    {&Tracks::music_3},
    {&Tracks::music_5, true},
    {&Tracks::music_2},
    {&Tracks::music_4, true},
    {&Tracks::music_5, false, {255, 255, 105}},
    {&Tracks::music_3, true, {255, 180, 255}},
    {&Tracks::music_5},
}};

void set_mood(Game& game, Theme theme, const Mood& mood) {
    tint_background(game, theme, mood.tint);
    if (mood.rain) {
        start_rain(game);
    } else {
        stop_rain(game);
    }
    change_music(game, game.tracks.*mood.track, 1400ms, 1700ms);
}

void wipe_vertically(Game& game, double from, double to, Millis time) {
    const engine::Image wipe = game.elements.screen_change_2;
    game.tweens.cancel(wipe);
    wipe.set_y(from).to_front();
    game.tweens.to(wipe, {.y = to, .time = time});
}

void wipe_sideways(Game& game) {
    const engine::Image wipe = game.elements.screen_change_1;
    // On a wide screen it starts further out, so that its tail is still off the screen at the switch.
    const double from = -wipe.width() - 2.2 * game.excess_width;
    // Mirrored play flips both the picture and its path: `on_screen` turns x into W - x, so the
    // wipe crosses from right to left.
    const bool mirrored = game.state.reverse;
    const auto on_screen = [&](double x) { return mirrored ? game.W - x : x; };

    game.tweens.cancel(wipe);
    wipe.set_x_scale(mirrored ? -1 : 1).set_x(on_screen(from)).to_front();
    game.tweens.to(wipe, {.x = on_screen(game.W), .delay = 50ms, .time = 800ms});
}

void wipe(Game& game, Theme from, Theme to) {
    const double height = game.elements.screen_change_2.height();
    constexpr double ragged_top = 30;  // still above the screen half way down, at the switch
    // Half way between -height and height - 60 lies -30, which still leaves the ragged edge above
    // the top.
    if (to == Theme::sky) return wipe_vertically(game, -height, height - 2 * ragged_top, 800ms);
    if (from == Theme::sky) return wipe_vertically(game, H, -height, 1000ms);
    wipe_sideways(game);
}

void switch_to(Game& game, Theme theme) {
    game.state.running_bg = theme;
    show_background(game, theme);
    if (theme == Theme::beach && !game.state.pause) {
        start_waves(game);
    } else {
        stop_waves(game);
    }
}

}  // namespace

void change_bg(Game& game, Theme theme, std::optional<int> world) {
    ThemeChange& change = *game.theme_change;
    // Compared with `wanted`, not with what is on show. Asked for city and then for forest again
    // while forest is still up, it goes on, and the cancel below keeps the city from appearing.
    if (theme == change.wanted) return;
    change.wanted = theme;

    const std::optional<Theme> shown = game.state.running_bg;
    // On the first call nothing is on show, so there is no wipe, and tint, rain and music stay
    // untouched; the picture still comes by the timer.
    if (shown) {
        wipe(game, *shown, theme);
        if (world) {
            set_mood(game, theme, world_moods.at(*world - 1));
        } else {
            stop_rain(game);
        }
    }

    const Millis until_covered = theme == Theme::sky || shown == Theme::sky ? 400ms : 600ms;
    change.switch_timer.cancel();
    change.switch_timer = game.timers.after(until_covered, [&game, theme] { switch_to(game, theme); });
}

}  // namespace zephra
