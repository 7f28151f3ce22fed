/*
 * Holds two constant tables from which the pools are built and kept in order. One has a row per
 * type with its picture, size, number of slots and body outline; the other lists the types that
 * have a body, from back to front. Outlines are measured from the picture's centre with y growing
 * downwards, although most objects are placed by a bottom corner. Compile-time checks tie both
 * tables to the enum, so a type that is added or moved in one place alone stops the build.
 */
#include "game/scene/pool_table.hpp"

#include <algorithm>

namespace zephra {

namespace {

using enum ObjectType;
using engine::Outline;
using Kind = BodyKind;

// A radius of 6 is well inside the pictures that use it: a coin is 19 across and a shuriken 60.3,
// so a touch at the picture's rim does not count.
constexpr Outline dot = Outline::circle(6);
// Serves small and very large pictures alike. The song is 220 by 624, yet its body is a circle 44
// across in the middle, so the runner has to pass near the centre.
constexpr Outline ball = Outline::circle(22);
// The deck lies 10 below the top of a picture 40 high. The box is 80 wide whatever the picture: it
// reaches 10 past each side of an end piece 60 wide, and stops 4 short of each side of the centre
// piece, which is 88 wide.
constexpr Outline turf = Outline::box(-40, -10, 40, 15);
// The deck is at the picture's middle line. On a picture 140 wide the box leaves 30 free at each
// side, while on the bridge piece of 80 it fills the width.
constexpr Outline short_deck = Outline::box(-40, 0, 40, 20);
// As wide as the bridge piece of 240; on the pieces of 300 it leaves 30 free at each side. The
// deck height matches the short one, so short and long pieces 40 high line up when placed at the
// same y.
constexpr Outline long_deck = Outline::box(-120, 0, 120, 20);
// A wire can be caught only at the end that comes first.
constexpr Outline wire_end = Outline::box(121, 0, 231, 5);

// Size of the gem's picture alone; its glow is a separate picture, 120 across.
constexpr engine::Vec2 gem_size{40.2, 40.2};
// Shared by five item boxes. The fly item has a size of its own, so a change here does not reach
// it.
constexpr engine::Vec2 box_size{46.9, 46.9};

// clang-format off
constexpr PoolSpec specs[] = {
    {coin,                     Kind::coin,     "coin",                       {19, 19},          70,  dot},
    {coin_eff1,                Kind::coin,     "effects/coin_eff1",          {30, 30},          25,  {},   Look::sparkle},
    {coin_eff2,                Kind::coin,     "effects/coin_eff2",          {30, 30},          25,  {},   Look::sparkle},
    {gem_eff1,                 Kind::coin,     "effects/gem_eff1",           {60, 60},          5,   {},   Look::sparkle},
    {gem_eff2,                 Kind::coin,     "effects/gem_eff2",           {60, 60},          5,   {},   Look::sparkle},
    {silver,                   Kind::coin,     "silver",                     {19, 19},          100, dot},
    {silver_y,                 Kind::coin,     "silver_y",                   {19, 19},          100, dot},
    {big_coin,                 Kind::coin,     "",                           {},                4,   dot,  Look::animated},
    {ruby,                     Kind::coin,     "gem/ruby",                   gem_size,          3,   dot,  Look::gem},
    {sapphire,                 Kind::coin,     "gem/sapphire",               gem_size,          3,   dot,  Look::gem},
    {emerald,                  Kind::coin,     "gem/emerald",                gem_size,          3,   dot,  Look::gem},
    {diamond,                  Kind::coin,     "gem/diamond",                gem_size,          3,   dot,  Look::gem},
    {cloud,                    Kind::platform, "platform/cloud",             {80, 40},          25,  Outline::box(-40, -10, 40, 25)},
    {dung,                     Kind::huddle,   "huddle/dung",                {48, 34.5},        3,   Outline::box(-10, -10, 10, 10), Look::dung},
    {knife,                    Kind::enemy,    "throw/knife",                {75, 20},          8,   Outline::box(-5, -5, 5, 5)},
    {shuriken,                 Kind::enemy,    "enemy/shuriken",             {60.3, 60.3},      8,   dot,  Look::shuriken},
    {tang1,                    Kind::tang,     "tang1",                      {62.98, 62.98},    8,   ball, Look::readable},
    {tang2,                    Kind::tang,     "tang3",                      {69.01, 68.34},    5,   ball, Look::readable},
    {tang3,                    Kind::tang,     "tang2",                      {69.01, 68.34},    2,   ball, Look::readable},
    {platform_left,            Kind::platform, "platform/left",              {60, 40},          15,  turf},
    {platform_right,           Kind::platform, "platform/right",             {60, 40},          15,  turf},
    {platform_center,          Kind::platform, "platform/center",            {88, 40},          22,  turf},
    {platform2_left,           Kind::platform, "platform/left",              {120, 80},         15,  Outline::box(-60, -25, 50, 15)},
    {platform2_right,          Kind::platform, "platform/right",             {120, 80},         15,  Outline::box(-70, -25, 60, 15)},
    {platform2_center,         Kind::platform, "platform/center",            {176, 80},         22,  Outline::box(-80, -25, 80, 15)},
    {pole,                     Kind::item,     "elements/pole",              {80.56, 316.67},   4,   ball},
    {line,                     Kind::line,     "elements/line",              {459.44, 40.56},   2,   wire_end},
    {clock,                    Kind::item,     "big_clock",                  {62.22, 56.11},    1,   ball, Look::clock},
    {small_clock,              Kind::item,     "clock",                      {37.33, 33.67},    4,   ball, Look::small_clock},
    {item_shield,              Kind::item,     "item/shield",                box_size,          1,   ball},
    {item_fly,                 Kind::item,     "item/fly",                   {47.5, 47},        1,   ball, Look::readable},
    {item_magnet,              Kind::item,     "item/magnet",                box_size,          2,   ball},
    {item_tuttle,              Kind::item,     "item/tuttle",                box_size,          1,   ball},
    {item_dog,                 Kind::item,     "item/dog",                   box_size,          1,   ball},
    {item_x2,                  Kind::item,     "item/x2",                    box_size,          1,   ball, Look::readable},
    {song,                     Kind::item,     "elements/song",              {220, 624},        2,   ball},
    {song_line,                Kind::line,     "elements/song_line",         {1469.23, 126.92}, 2,   Outline::box(521, 0, 631, 5)},
    {buddha,                   Kind::item,     "elements/buddha",            {100, 116.5},      2,   ball},
    {buddha_n,                 Kind::item,     "elements/buddha_n",          {208, 254.4},      2,   ball},
    {buddha_n_line,            Kind::line,     "elements/buddha_line",       {686.08, 44.22},   2,   Outline::box(221, -10, 331, -5)},
    {platform_subway_1,        Kind::platform, "platform/subway_1",          {300, 80},         8,   Outline::box(-150, -25, 150, 20), Look::subway},
    {platform_subway_2,        Kind::platform, "platform/subway_2",          {140, 80},         6,   Outline::box(-70, -25, 70, 20), Look::subway},
    {buddha_small,             Kind::item,     "elements/buddha_small",      {160, 304},        2,   ball},
    {buddha_small_2,           Kind::item,     "elements/buddha_small",      {160, 304},        2,   ball, Look::mirrored},
    {buddha_small_line,        Kind::line,     "elements/buddha_small_line", {460, 40},         4,   wire_end},
    {platform_bridge_1,        Kind::platform, "platform/bridge_1",          {80, 80},          6,   short_deck},
    {platform_bridge_2,        Kind::platform, "platform/bridge_2",          {240, 40},         12,  long_deck},
    {platform_bridge_middle,   Kind::item,     "platform/bridge_middle",     {80, 40},          20,  ball},
    {platform_bridge_middle_2, Kind::item,     "platform/bridge_middle",     {80, 160},         10,  ball},
    {platform_dadami_1,        Kind::platform, "platform/dadami_1",          {140, 40},         20,  short_deck},
    {platform_dadami_2,        Kind::platform, "platform/dadami_2",          {300, 40},         10,  long_deck},
    {platform_floor_1,         Kind::platform, "platform/floor_1",           {140, 40},         20,  short_deck},
    {platform_floor_2,         Kind::platform, "platform/floor_2",           {300, 40},         10,  long_deck},
    {fire,                     Kind::huddle,   "",                           {},                5,   Outline::box(-5, -5, 5, 30), Look::animated},
};

// Back to front.
constexpr ObjectType moving_pools[] = {
    pole, line, song, song_line, buddha_n, buddha, buddha_small, buddha_small_2, fire,
    platform_subway_1, platform_subway_2, platform_dadami_1, platform_dadami_2, platform_floor_1,
    platform_floor_2, platform2_left, platform2_right, platform2_center, platform_left, platform_right,
    platform_center, platform_bridge_1, platform_bridge_2, platform_bridge_middle, platform_bridge_middle_2, cloud,
    coin, big_coin, silver, silver_y, ruby, sapphire, emerald, diamond,
    tang1, tang2, tang3, clock, small_clock, dung, knife, shuriken, buddha_n_line, buddha_small_line,
    item_magnet, item_shield, item_fly, item_tuttle, item_dog, item_x2,
};
// clang-format on

static_assert(std::ranges::equal(specs, all_ids<ObjectType>, {}, &PoolSpec::type));
// Each type is listed exactly once, or not at all if it is a sparkle. A type with a body but no
// entry would count 0 instead of 1 and fail here; otherwise its objects would be neither parked
// nor put in drawing order with the rest. A second entry would raise its objects again, over those
// listed in between.
static_assert(std::ranges::all_of(specs, [](const PoolSpec& spec) {
    return std::ranges::count(moving_pools, spec.type) == (spec.look == Look::sparkle ? 0 : 1);
}));

}  // namespace

// The span looks into a constant array, so it stays valid for the whole run. Building the pools
// makes as many objects as a row has slots, and each node's tag carries its slot number, by which
// the object is found again.
std::span<const PoolSpec> pool_table() {
    return specs;
}

// Objects are brought to the front in this order, so the last type ends up on top: knives are
// drawn over coins, and the item boxes over both. Parking walks the same list, which is why
// sparkles are not parked by it.
std::span<const ObjectType> poolList() {
    return moving_pools;
}

}  // namespace zephra
