/*
 * Translates a map cell's code into the objects to place, by binary search in a constant table.
 * Rows that share a code form one group, and their order in the table is the order in which they
 * are started.
 */
#include "game/run/cell_codes.hpp"

#include <algorithm>

namespace zephra {

namespace {

using enum ObjectType;

// A coin of code 1 at level 3 gets y = 320 + 30 - 20 * 3 = 290. A fifth number replaces the 20 per
// row: with 1 the line of code 21 hardly moves with its level, and with 0 the tang1 of code 36
// stays at y 200.
constexpr CellObject cell_objects[] = {
    {1, coin, -30, 30},
    {2, silver, -30, 30},
    {3, item_fly, -5, 50},
    {4, ObjectType::clock, 1, 59},
    {5, small_clock, -20, 40},
    {6, dung, -25, 38},
    {7, cloud, -30, 30},
    {8, big_coin, -59, 5},
    {9, platform_left, -30, 20},
    {10, platform_center, -30, 20},
    {11, platform_right, -30, 20},
    {12, platform2_left, -30, 20},
    {13, platform2_center, -30, 20},
    {14, platform2_right, 10, 20},
    {15, emerald, -48, 13},
    {16, ruby, -48, 13},
    {17, sapphire, -48, 13},
    {18, diamond, -48, 13},
    {19, tang1, -29, 31},
    {20, tang2, -25, 35},

    {21, pole, -28, 20},
    {21, line, -58, -240, 1},
    {21, pole, -488, 20},

    {22, knife, -30, 30},
    {23, shuriken, -50, 6},

    {33, song, -16, 20},
    {33, song_line, -46, -240, 1},
    {33, song, -1376, 20},

    {34, tang3, -25, 35},
    {35, buddha, -18, 26},

    {36, buddha_n, -90, -102},
    {36, buddha_n_line, -220, -270, 1},
    {36, buddha_n, -716, -102},
    {36, tang1, -60, -120, 0},

    {37, item_magnet, -25, 30},
    {38, platform_subway_1, -30, 30},
    {39, platform_subway_2, -30, 30},
    {40, item_dog, -30, 30},
    {41, item_fly, -25, 30},
    {42, item_shield, -30, 30},
    {43, item_tuttle, -25, 30},
    {44, item_x2, -25, 30},
    {45, platform_bridge_1, -30, 20},
    {46, platform_bridge_2, -30, 20},
    {47, platform_bridge_middle, -30, 20},

    {48, buddha_small, -30, 90},
    {48, buddha_small_line, -174, -153},
    {48, buddha_small_2, -788, 90},

    {49, platform_floor_1, -30, 20},
    {50, platform_floor_2, -30, 20},
    {51, platform_dadami_1, -30, 20},
    {52, platform_dadami_2, -30, 20},
    {53, fire, -30, 40},
    {54, platform_bridge_middle_2, -30, 20},
    {55, silver_y, -30, 30},
};

// The search needs ascending codes, so a row added out of order stops the build.
static_assert(std::ranges::is_sorted(cell_objects, {}, &CellObject::code));

}  // namespace

// The span points into the table and stays valid. Code 21 yields three objects, code 24 none.
std::span<const CellObject> objects_of_cell(int code) {
    const auto found = std::ranges::equal_range(cell_objects, code, {}, &CellObject::code);
    return {found.begin(), found.end()};
}

}  // namespace zephra
