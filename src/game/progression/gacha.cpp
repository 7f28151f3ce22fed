/*
 * Decides what a draw yields without storing or charging anything. roll_gacha rolls from 1 to 100
 * and class_of_roll turns the roll into a pet class or none; then card_prize works out the state
 * of a random pet of that class, or a pack of run items is picked. The owned list is only read, so
 * the caller has to store the returned pet.
 */
#include "game/progression/gacha.hpp"

#include <vector>

#include "game/progression/owned_pets.hpp"
#include "game/progression/pet_card_table.hpp"
#include "game/progression/pet_class.hpp"

namespace zephra {

namespace {

struct Band {
    int from;  // the lowest roll
    PetClass pet_class;
};

// Each row must run from the highest start to the lowest, because class_of_roll takes the first
// band that the roll reaches. In the first row 98 to 100 gives a, 68 to 97 b, 38 to 67 c, and 1 to
// 37 no class; the second row starts at 1, so it always gives a class.
constexpr ById<Currency, std::array<Band, 3>> bands{{{
    {{{98, PetClass::a}, {68, PetClass::b}, {38, PetClass::c}}},
    {{{81, PetClass::s}, {41, PetClass::a}, {1, PetClass::b}}},
}}};

struct Pack {
    RunItem item;
    int least;
    int most;
};

constexpr Pack packs[] = {
    {RunItem::relay, 3, 5},        {RunItem::bunsin, 3, 8},     {RunItem::headstart, 3, 8},
    {RunItem::buddha_hands, 3, 8}, {RunItem::time_bonus, 3, 8}, {RunItem::revival, 2, 3},
};

std::vector<Pet> pets_of(PetClass pet_class) {
    std::vector<Pet> pets;
    for (const Pet id : all_ids<Pet>) {
        if (class_of(id) == pet_class) pets.push_back(id);
    }
    return pets;
}

}  // namespace

std::optional<PetClass> class_of_roll(Currency currency, int roll) {
    for (const Band& band : bands[currency]) {
        if (roll >= band.from) return band.pet_class;
    }
    return std::nullopt;
}

CardPrize card_prize(Pet id, std::span<const OwnedPet> owned) {
    using enum CardPrize::Type;
    // This is a copy, so raising its levels below leaves the owned list as it was.
    auto pet = find_pet(owned, id);
    if (!pet) return {new_card, newcomer(id)};

    const ClassTerms& terms = class_terms[class_of(id)];
    // Below the class's top, level and maximum rise together, which keeps the distance between
    // them.
    if (pet->max_level < terms.top_max_level) {
        ++pet->level;
        ++pet->max_level;
        return {max_level, *pet};
    }
    if (pet->level < terms.start_max_level) {
        ++pet->level;
        return {level, *pet};
    }
    return {refund, *pet, terms.refund};
}

GachaResult roll_gacha(engine::Random& random, Currency currency, std::span<const OwnedPet> owned) {
    if (const auto pet_class = class_of_roll(currency, random.between(1, 100))) {
        return card_prize(random.pick(pets_of(*pet_class)), owned);
    }
    const Pack pack = random.pick(packs);
    return ItemPrize{pack.item, random.between(pack.least, pack.most)};
}

}  // namespace zephra
