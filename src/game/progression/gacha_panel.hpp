// The two capsules and their draw buttons.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_gacha_panel(Game& game);
void open_gacha_panel(Game& game);

// A button that leads from the pet panels to the gacha.
engine::Button add_gacha_button(Game& game, engine::Group parent, engine::Vec2 place);

}  // namespace zephra
