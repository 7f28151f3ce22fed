// What the player owns: the table `item`.
#pragma once

#include <optional>
#include <vector>

#include "app/app.hpp"

namespace zephra {

struct OwnedPet {
    Pet item_id{};
    int level = 1;
    int max_level = 1;
    PetClass pet_class = PetClass::c;
};

struct OwnedCharacters {
    ById<Character, bool> owned;
    ById<Character, bool> unlocked;  // a mark that offers the character for gold
};

// Rows with ids that the game does not know are passed over.
OwnedCharacters read_characters(App& app);
std::vector<OwnedPet> read_pets(App& app);
// Rebuilds the counts that `dataTable` mirrors.
void read_item_counts(App& app);

void store_character(App& app, Character id);
void store_pet(App& app, const OwnedPet& pet);

// Adds run items, or spends them when `count` is negative, and returns the new total. The mirror in
// `dataTable` follows at the commit; saving that is the caller's part.
int store_items(App& app, RunItem id, int count);

}  // namespace zephra
