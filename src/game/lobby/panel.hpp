// What the lobby's panels have in common.
#pragma once

#include <functional>
#include <string>

#include "game/game.hpp"

namespace zephra {

inline constexpr double panel_y = 30;

// A hidden group inside the lobby, parked off the left edge. It holds the wooden frame, 360 by 288, and an
// exit button that leads back to the lobby.
engine::Group create_panel(Game& game);

// A hidden popup in the middle of the screen, 472 by 292 from its origin, with a well for a list of cards.
engine::Group create_wide_panel(Game& game, std::string_view title_key, std::function<void()> on_exit);

// Places a picture by its top left corner, as the parts of a panel are laid out.
engine::Image add_picture(engine::Group parent, const std::string& path, engine::Vec2 corner = {});

void add_title(Game& game, engine::Group panel, std::string_view picture_key);

// The handler of a bare tap area that leads to a menu. It clicks even when that menu is refused.
std::function<void()> link_to(Game& game, Menu menu);

// The same handler, but deaf while touch is blocked.
std::function<void()> unless_blocked(Game& game, std::function<void()> action);

}  // namespace zephra
