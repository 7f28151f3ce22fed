// The pet beside the runner.
#pragma once

#include <optional>

#include "game/game.hpp"

namespace zephra {

// False, and nothing done, when that pet is the one on show.
bool load_pet(Game& game, std::optional<Pet> id);
// Reads the sheet of a pet that is not on show, so that one that cannot be read is found before that pet is
// paid for or stored as equipped: it would leave the lobby without a pet, and end every start after. Throws
// std::runtime_error naming the file.
void read_pet_sheet(Game& game, std::optional<Pet> id);
void reset_pet(Game& game);

// The five pets that walk beside the runner and can sit on its head. Badok, who runs ahead, is not one.
bool is_walking(std::optional<Pet> id);

// Takes the pet from its place beside the lobby's runner to its place in the run; the walking pets and
// dasic come in by their own ways.
void lead_pet_into_run(Game& game, Millis time);

// Glides a flying pet after the runner; does nothing for those that live under gravity.
void follow_pet(Game& game);
// Once a frame: pins the pets that live under gravity, and makes badok hop.
void steer_pet(Game& game);

// Fits dog_bird's picture and body to its level; does nothing for other pets.
void resize_pet(Game& game);

}  // namespace zephra
