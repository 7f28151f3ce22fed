// The types of run object. Each has a pool of its own.
#pragma once

#include "app/ids.hpp"

namespace zephra {

// The order is binding: the rows of the pool table are compared with it at compile time. A new
// type needs a text at the same place below, a row at the same place in that table, and an entry
// in the drawing order there unless it is a sparkle.
enum class ObjectType {
    coin,
    // This and the next three are sparkles, which get no body and are left out of poolList().
    coin_eff1,
    coin_eff2,
    gem_eff1,
    gem_eff2,
    silver,
    silver_y,
    big_coin,
    ruby,
    sapphire,
    emerald,
    diamond,
    cloud,
    dung,
    knife,
    shuriken,
    tang1,
    tang2,
    tang3,
    platform_left,
    platform_right,
    platform_center,
    platform2_left,
    platform2_right,
    platform2_center,
    pole,
    line,
    clock,
    small_clock,
    item_shield,
    item_fly,
    item_magnet,
    item_tuttle,
    item_dog,
    item_x2,
    song,
    song_line,
    buddha,
    buddha_n,
    buddha_n_line,
    platform_subway_1,
    platform_subway_2,
    buddha_small,
    buddha_small_2,
    buddha_small_line,
    platform_bridge_1,
    platform_bridge_2,
    platform_bridge_middle,
    platform_bridge_middle_2,
    platform_dadami_1,
    platform_dadami_2,
    platform_floor_1,
    platform_floor_2,
    fire
};

// Texts go by position, as `knife` is number 14 in both lists, counted from 0. For `big_coin` and
// `fire` the text also names the sprite set to play, so changing it changes what is loaded.
template <>
inline constexpr auto id_texts<ObjectType> = texts(
    "coin", "coin_eff1", "coin_eff2", "gem_eff1", "gem_eff2", "silver", "silver_y", "big_coin", "ruby",
    "sapphire", "emerald", "diamond", "cloud", "dung", "knife", "shuriken", "tang1", "tang2", "tang3",
    "platform_left", "platform_right", "platform_center", "platform2_left", "platform2_right",
    "platform2_center", "pole", "line", "clock", "small_clock", "item_shield", "item_fly", "item_magnet",
    "item_tuttle", "item_dog", "item_x2", "song", "song_line", "buddha", "buddha_n", "buddha_n_line",
    "platform_subway_1", "platform_subway_2", "buddha_small", "buddha_small_2", "buddha_small_line",
    "platform_bridge_1", "platform_bridge_2", "platform_bridge_middle", "platform_bridge_middle_2",
    "platform_dadami_1", "platform_dadami_2", "platform_floor_1", "platform_floor_2", "fire");

}  // namespace zephra
