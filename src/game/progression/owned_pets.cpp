/*
 * Finds owned pets, makes the record of a new one and puts changed ones into the list in memory,
 * with item_id as the key. Lookups return copies, so a change counts only once keep_pet has been
 * given the record.
 */
#include "game/progression/owned_pets.hpp"

#include "game/progression/pet_card_table.hpp"
#include "game/progression/pet_class.hpp"
#include "game/progression/upgrade_widgets.hpp"
#include "game/rules/companion.hpp"
#include "game/rules/pet_skills.hpp"

namespace zephra {

std::optional<OwnedPet> find_pet(std::span<const OwnedPet> owned, Pet id) {
    const auto entry = std::ranges::find(owned, id, &OwnedPet::item_id);
    return entry == owned.end() ? std::nullopt : std::optional(*entry);
}

OwnedPet newcomer(Pet id) {
    const PetClass pet_class = class_of(id);
    // The level is not set here and keeps the default of OwnedPet.
    return {.item_id = id, .max_level = class_terms[pet_class].start_max_level, .pet_class = pet_class};
}

void keep_pet(Game& game, const OwnedPet& pet) {
    auto& owned = game.arr.arr_pet;
    // Replacing in place keeps one entry per pet and the order of the list.
    if (const auto entry = std::ranges::find(owned, pet.item_id, &OwnedPet::item_id); entry != owned.end()) {
        *entry = pet;
    } else {
        owned.push_back(pet);
    }
    if (game.state.selected_pet == pet.item_id) {
        // The state has its own copy of the selected pet's level, which is renewed before the size
        // and the bonus rates are worked out.
        game.state.pet_level = pet.level;
        resize_pet(game);
        update_bonus_rates(game);
    }
    show_upgrades(game);
}

}  // namespace zephra
