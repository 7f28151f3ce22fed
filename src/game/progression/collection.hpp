// The collection book: every pet, with the owned ones lit.
#pragma once

#include "game/game.hpp"

namespace zephra {

void create_collection(Game& game);
void add_collection_button(Game& game, engine::Group parent, engine::Vec2 place);

// Replaces the cells with those of the pets as they are now.
void fill_collection(Game& game);

}  // namespace zephra
