// Levels of the eight permanent skills.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_skill_shop(Game& game);
void make_skill_shop(Game& game);

// Offers the cheapest skill that can still be raised, in a box of the result screen's side panel.
void recommend_skill(Game& game, engine::Group side_panel, const engine::Rect& box);

// Takes the rings and the range circle off the lobby's runner.
void end_magnet_preview(Game& game);

}  // namespace zephra
