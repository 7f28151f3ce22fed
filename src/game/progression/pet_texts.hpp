// What is said of a pet.
#pragma once

#include <string>

#include "app/app.hpp"
#include "game/progression/pet_card_table.hpp"

namespace zephra {

const PetCardRow& get_card(const App& app, Pet id);

std::string pet_name(const App& app, Pet id);

// The skill's value at that level, and what the level after it brings.
std::string current_skill_line(const App& app, Pet id, int level);
std::string next_skill_line(const App& app, Pet id, int level);

}  // namespace zephra
