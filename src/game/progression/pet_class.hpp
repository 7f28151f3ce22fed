// What a pet's class decides.
#pragma once

#include "app/storage/inventory.hpp"

namespace zephra {

struct ClassTerms {
    int gem_price = 0;
    int start_max_level = 0;  // of a new card
    int top_max_level = 0;    // as far as draws can raise it
    int gold_per_level = 0;   // a level-up costs this for each level that the pet has
    int refund = 0;           // gold, for a draw that can raise it no further
};

inline constexpr ById<PetClass, ClassTerms> class_terms{{{
    {99, 16, 20, 1000, 8000},  // s
    {49, 12, 16, 800, 5000},   // a
    {19, 8, 12, 600, 2000},    // b
    {9, 4, 8, 400, 1000},      // c
}}};

}  // namespace zephra
