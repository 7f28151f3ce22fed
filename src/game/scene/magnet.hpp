// The magnet's field and rings, and the dasic's field.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_fields(Game& game);

// Switches `sprite_anti` or `magnet_dasic` on as a sensor, or off.
void switch_field(engine::Node field, bool on);

// Rings shrink onto the runner for as long as `item_magnet` is set.
void pulse_magnet_rings(Game& game);
void end_item_magnet(Game& game);

void set_magnet_range(Game& game, int level);

}  // namespace zephra
