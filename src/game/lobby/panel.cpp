/*
 * Supplies the frames, pictures and tap handlers that the lobby's panels are built from. The
 * ordinary panel lives inside the lobby and is moved by `select_menu`; the wide one belongs to the
 * scene, and its caller decides what the exit does.
 */
#include "game/lobby/panel.hpp"

#include <utility>

#include "app/audio.hpp"
#include "game/lobby/select_menu.hpp"

namespace zephra {

engine::Group create_panel(Game& game) {
    // Parked one screen width to the left, the same place to which `select_menu` slides panels
    // out.
    const auto panel = game.group.ready.add_group({.x = -game.W, .y = panel_y, .visible = false});
    add_picture(panel, "images/ui_png/main_mask.png");
    panel.add_button("images/ui_png/btn_exit.png",
                     {.x = 342, .y = 17, .on_press = [&game] { select_menu(game, Menu::ready); }});
    return panel;
}

engine::Group create_wide_panel(Game& game, std::string_view title_key, std::function<void()> on_exit) {
    const auto panel =
        game.gameVars.this_scene.add_group({.x = game.W / 2 - 236, .y = H / 2 - 146, .visible = false});
    add_picture(panel, "images/ui_png/wide_mask.png");
    add_picture(panel, "images/ui_png/wide_frame.png", {14, 44});
    add_title(game, panel, title_key);
    panel.add_button("images/ui_png/btn_exit.png", {.x = 454, .y = 17, .on_press = std::move(on_exit)});
    return panel;
}

engine::Image add_picture(engine::Group parent, const std::string& path, engine::Vec2 corner) {
    return parent.add_image(path, {.x = corner.x, .y = corner.y, .anchor = Anchor::top_left});
}

void add_title(Game& game, engine::Group panel, std::string_view picture_key) {
    add_picture(panel, game._s(picture_key), {8, 0});
}

std::function<void()> link_to(Game& game, Menu menu) {
    return [&game, menu] {
        play_sound(game, game.snd.click);
        select_menu(game, menu);
    };
}

std::function<void()> unless_blocked(Game& game, std::function<void()> action) {
    return [&game, guarded = std::move(action)] {
        // Checked at each tap and not when the handler is made, so one handler follows the flag as
        // it changes. `action` must not be empty, as calling an empty `std::function` throws.
        if (!game.state.block_touch) guarded();
    };
}

}  // namespace zephra
