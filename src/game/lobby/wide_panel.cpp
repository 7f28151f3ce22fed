/*
 * Builds a centred popup frame with a title picture and an exit button, and returns it hidden;
 * showing it and deciding what the exit does are left to the caller.
 */
#include "game/lobby/wide_panel.hpp"

#include <utility>

namespace zephra {

engine::Group create_wide_panel(Game& game, std::string_view title, engine::Callback on_exit) {
    constexpr engine::Vec2 size{472, 292};
    // Half of what the panel leaves free goes to each side: a game width of 640 would give x =
    // (640 - 472) / 2 = 84.
    const auto panel = game.gameVars.this_scene.add_group(
        {.x = (game.W - size.x) / 2, .y = (H - size.y) / 2, .visible = false});
    panel.add_image("images/ui_png/wide_mask.png", {.anchor = Anchor::top_left});
    panel.add_image("images/ui_png/wide_frame.png", {.x = 14, .y = 44, .anchor = Anchor::top_left});
    panel.add_image(game._s(title), {.x = 8, .anchor = Anchor::top_left});
    panel.add_button("images/ui_png/btn_exit.png", {.x = 454, .y = 17, .on_press = std::move(on_exit)});
    return panel;
}

}  // namespace zephra
