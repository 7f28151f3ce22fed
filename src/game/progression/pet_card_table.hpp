// What is printed on each pet's card, in each language.
#pragma once

#include <array>
#include <string_view>

#include "app/ids.hpp"

namespace zephra {

// The pet's name is not here: it is the language files' text nm_name_ID. An empty text is an absent one.
struct PetCardRow {
    Pet id;
    PetClass pet_class;
    bool btn;                      // the player launches the skill with a button
    std::string_view point;        // one-line summary of the skill
    std::string_view point1;       // stands in for `point` on the card widget
    std::string_view point2;       // the skill's value, {num}; absent where that is a waiting time
    std::string_view point2_next;  // the same for the next level, with the step {num_next}
    std::string_view desc;
};

using PetCardTable = std::array<PetCardRow, id_count<Pet>>;

// In the order of `Pet`, which is the order of the collection book.
const PetCardTable& pet_card_table(Locale locale);

PetClass class_of(Pet id);

}  // namespace zephra
