// Six kinds of ground serve eight worlds, so a kind that one world stands on is drawn in the look of each
// other world that makes it its own. Only the picture changes: a piece keeps its size and shape, so its drawn
// top is still where feet rest.
#pragma once

#include <string_view>

#include "game/scene/object_type.hpp"

namespace zephra {

// The picture, as images/NAME.png, that a piece of that type shows in that world (1 to 8; 0 for the lobby,
// the tutorial and the sky), or null for a type that looks the same everywhere.
const char* ground_picture(ObjectType type, int world);

// 6 for "6_2"; 0 for a map that belongs to no world.
int world_of_stage(std::string_view stage_name);

}  // namespace zephra
