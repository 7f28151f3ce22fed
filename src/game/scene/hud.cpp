/*
 * Builds the run's display with every part transparent, then shows and updates it by fading and
 * resizing those parts. Parts that show all through a run are listed as fixtures and fade
 * together; the glint, item icons, flashes and banners are left off the list, since each appears
 * on its own terms. The drawing functions read the game's current state and keep no copy, so they
 * are to be called after that state has changed. create_hud() must run before the others, and
 * show_hud() once max_time is known.
 */
#include "game/scene/hud.hpp"

#include "game/scene/hud_parts.hpp"

namespace zephra {

namespace {

constexpr double bar_scale = 2;  // units for each second of run time
constexpr double frame_x = 40;
constexpr double fill_x = 41;
constexpr double bar_y = 15;

constexpr auto fade_time = 200ms;

// Whatever is added through here appears with show_hud() and goes with hide_hud(), with no further
// code.
engine::Image add_fixture(Game& game, const std::string& image, const engine::ImageOptions& options) {
    const engine::Image fixture = add_hidden(game.gameVars.this_scene, image, options);
    game.hud->fixtures.push_back(fixture);
    return fixture;
}

void create_progress_map(Game& game) {
    // The picture lies at -61 in the group, so it is centred at 124 - 61 = 63, or at 0 + 61 = 61
    // when the flip turns the offset round. Either way it takes nearly the same place.
    game.group.map = game.gameVars.this_scene.add_group({.x = game.state.reverse ? 0.0 : 124.0, .y = 25});
    if (game.state.reverse) game.group.map.set_x_scale(-1);
    game.hud->fixtures.push_back(
        add_hidden(game.group.map, "images/map.png", {.x = -61, .anchor = Anchor::top}));
}

void create_time_bar(Game& game) {
    Hud& hud = *game.hud;
    const engine::Group view = game.gameVars.this_scene;
    const auto add_part = [&](int number, double x) {
        return add_fixture(game, join("images/ui_png/gage_00", number, ".png"),
                           {.x = x, .y = bar_y, .anchor = Anchor::left});
    };
    hud.timebar_add = add_hidden(view, "images/timebar_add.png", {.x = 19, .y = 20});
    hud.timebar_sub = add_hidden(view, "images/timebar_sub.png", {.x = 19, .y = 20});
    add_fixture(game, "images/ui_png/gage_001.png", {.x = 35, .y = 4, .anchor = Anchor::top_right});
    add_part(2, frame_x - 2);
    hud.hp_border = add_part(3, frame_x);
    hud.hp_border_right = add_part(4, frame_x);
    hud.hp = add_part(5, fill_x);
    // The tip is no fixture: the glint timer drives its alpha, and a common fade would work
    // against it.
    hud.hp_tip = add_hidden(view, "images/ui_png/gage_007.png", {.y = bar_y, .anchor = Anchor::left});
    game.elements.gage_stop = add_hidden(view, "images/ui_png/gage_stop.png", {.x = 76, .y = bar_y});
}

void create_counters(Game& game) {
    Hud& hud = *game.hud;
    const auto add_row = [&](std::string_view font, double y, const char* icon) {
        const auto label = add_label(game.gameVars.this_scene, font, {game.W - 40, y}, Anchor::right);
        // The label is listed here and the icon by add_fixture(), so that a row fades as a whole.
        hud.fixtures.push_back(label.set_text("0"));
        return std::pair{label, add_fixture(game, icon, {.x = game.W - 20, .y = y})};
    };
    const auto [distance, btn_pause] = add_row(silver_font, 16, "images/btn_pause.png");
    game.elements.txt_distance = distance.set_text("0m");
    btn_pause.on_press([&game] { game.sceneFunctions.pause(); });
    hud.txt_coin = add_row(gold_font, 48, "images/coin_ui.png").first;
    hud.txt_score = add_row(silver_font, 74, "images/score.png").first;
}

void create_item_icons(Game& game) {
    const auto add_row = [&](std::span<engine::Image> icons, const char* image, double y) {
        double x = game.W / 2 + 70;  // clear of the prompt to jump off a wire
        for (engine::Image& icon : icons)
            icon = add_hidden(game.gameVars.this_scene, image, {.x = x += 14, .y = y});
    };
    add_row(game.hud->icon_nt, "images/play_icon_2.png", 17);
    add_row(game.hud->icon_bh, "images/play_icon_1.png", 42);
}

void create_banners(Game& game) {
    Elements& elements = game.elements;
    const engine::Group view = game.gameVars.this_scene;
    const engine::Vec2 middle{game.W / 2, H / 2};

    elements.img_zephra_time =
        add_hidden(view, game._s("images/ui_png/zephratime.png"), {.x = middle.x - 36, .y = 110});
    int seconds = 0;
    // The step comes before the name is joined, so the first picture is zephratime_10, the next
    // zephratime_20.
    for (engine::Image& digits : elements.txt_zephra_time) {
        digits = add_hidden(view, join("images/ui_png/zephratime_", seconds += 10, ".png"),
                            {.x = middle.x + 100, .y = 110});
    }
    elements.img_gameover =
        add_hidden(view, "images/ui_png/text_gameover.png", {.x = middle.x, .y = middle.y});
    elements.img_bonus = add_hidden(view, "images/ui_png/text_bonus.png", {.x = middle.x, .y = middle.y});
    elements.txt_msg = add_label(view, gold_font, middle, Anchor::center, 1);
    elements.txt_msg_3 = add_label(view, gold_font, middle, Anchor::center, 1.2).set_text("Pause");
    elements.txt_stage = add_label(view, gold_font, middle, Anchor::center, 1.4);
}

void fade(Game& game, engine::Node node, double alpha, Millis time = fade_time) {
    game.tweens.to(node, {.alpha = alpha, .time = time});
}

void fade_fixtures(Game& game, double alpha) {
    for (const engine::Node node : game.hud->fixtures) fade(game, node, alpha);
    // The marker is not in the list but has to come and go with it.
    fade(game, game.elements.marker, alpha);
}

void fade_icons(Game& game, std::span<const engine::Image> icons, int count) {
    // The first count icons show: a count of 2 gives alphas 1, 1, 0. Zero or less hides them all,
    // and a count beyond the row shows them all.
    for (const engine::Image icon : icons) fade(game, icon, count-- > 0 ? 1 : 0);
}

void start_glint(Game& game) {
    game.hud->timer_hp.cancel();
    // The tick's parity swaps the target between 0 and 1. A fade of 300 ms ends before the next
    // tick at 310 ms, so fades do not pile up.
    game.hud->timer_hp = game.timers.every(
        310ms, [&game](engine::Tick tick) { fade(game, game.hud->hp_tip, tick.count % 2, 300ms); });
}

}  // namespace

void create_hud(Game& game) {
    create_progress_map(game);
    create_time_bar(game);
    create_counters(game);
    create_item_icons(game);
    create_banners(game);
    create_pops(game);
}

void show_hud(Game& game) {
    // With a max_time of 60 the frame is 120 wide and its right end sits at 40 + 120 = 160.
    game.hud->hp_border.set_width(bar_scale * game.max_time);
    game.hud->hp_border_right.set_x(frame_x + bar_scale * game.max_time);
    draw_time_bar(game);
    start_glint(game);
    fade_fixtures(game, 1);
}

void hide_hud(Game& game) {
    // The timer has to stop as well, or its next tick would fade the tip back in on a hidden
    // display.
    stop_time_bar_glint(game);
    fade_fixtures(game, 0);
    fade_icons(game, game.hud->icon_nt, 0);
    fade_icons(game, game.hud->icon_bh, 0);
    fade(game, game.elements.gage_stop, 0);
    fade(game, game.elements.txt_msg, 0);
    fade(game, game.elements.txt_msg_3, 0);
}

void stop_time_bar_glint(Game& game) {
    game.hud->timer_hp.cancel();
    fade(game, game.hud->hp_tip, 0, 300ms);
}

void draw_time_bar(Game& game) {
    const double width = bar_scale * game.state.game_time;
    // An empty or negative time hides the fill instead of giving it a width of zero or less.
    game.hud->hp.set_visible(width > 0);
    if (width > 0) game.hud->hp.set_width(width);
    // The tip overlaps the fill's end by 4 units: at 30 seconds the fill is 60 wide and the tip
    // stands at 41 + 60 - 4 = 97.
    game.hud->hp_tip.set_x(fill_x + width - 4);
}

void draw_run_counters(Game& game) {
    game.hud->txt_score.set_text(join(game.run_score));
    game.hud->txt_coin.set_text(join(game.run_gold));
}

void draw_item_icons(Game& game) {
    fade_icons(game, game.hud->icon_nt, game.state.item_bunsin_count);
    fade_icons(game, game.hud->icon_bh, game.state.item_buddha_hands_count);
}

// Only shows the change: the caller must already have put it into game_time, which the redraw
// reads. A change of 0 flashes as a gain.
void show_time_change(Game& game, double seconds) {
    const engine::Image flash = seconds < 0 ? game.hud->timebar_sub : game.hud->timebar_add;
    game.tweens.cancel(flash);
    game.tweens.to(flash, {.alpha = 1, .scale = 1.5, .time = 150ms});
    // The delay equals the first tween's time, so the flash shrinks just as it has reached full
    // size.
    game.tweens.to(flash, {.alpha = 0, .scale = 1, .delay = 150ms, .time = 150ms});
    draw_time_bar(game);
    pop_seconds(game, seconds);
}

}  // namespace zephra
