// The dark overlay on which a drawn or bought pet is presented.
#pragma once

#include <string_view>

#include "game/game.hpp"

namespace zephra {

void create_reveal(Game& game);

// Takes every touch from now until the reveal has closed, though nothing shows yet. Returns a group, above
// the overlay, for the caller's props.
engine::Group open_reveal(Game& game, engine::Callback on_close = {});

// What happens in an open reveal, in this order.
void darken_reveal(Game& game);
void new_card(Game& game, const OwnedPet& pet);
void invite_tap(Game& game);
void new_pet(Game& game, Pet id, std::string_view result_line = {});
void allow_close(Game& game);

// All of that at once.
void reveal_purchase(Game& game, const OwnedPet& pet);

// Does nothing until closing has been allowed, nor a second time.
void gacha_close(Game& game);

}  // namespace zephra
