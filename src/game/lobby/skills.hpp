// What a skill's levels cost and what the shop says of them.
#pragma once

#include <optional>
#include <string>

#include "app/app.hpp"

namespace zephra {

// "HP : 62", "6%", "4.5s".
std::string skill_effect(const App& app, Skill id, int level);

// The one whose next level costs least, the earliest among equals; absent when all are at the top.
std::optional<Skill> cheapest_skill(const ById<Skill, int>& levels);

}  // namespace zephra
