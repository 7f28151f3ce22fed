// Every mission that exists. Start-up seeds the database from this list.
#pragma once

#include <span>
#include <string_view>

#include "app/ids.hpp"

namespace zephra {

// Saves keep the rows they were seeded with, so a released row never changes and a new one takes a new id.
// Each row needs the texts DIVISION_name_AMOUNT and DIVISION_description_AMOUNT in every language file.
struct MissionDefinition {
    int id;
    Division division;
    int priority;  // place in the division's chain, from 1
    int amount;
    RewardType reward_type;
    int reward;
    std::string_view reward_item_id;  // a run item or a character; the other reward types ignore it

    // Stored with the row and never shown, so most rows leave them empty.
    std::string_view name;
    std::string_view description;
};

std::span<const MissionDefinition> built_in_missions();

}  // namespace zephra
