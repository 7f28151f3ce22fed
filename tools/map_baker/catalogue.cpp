/*
 * Lists every map with its name, its width in columns, its form and its world. Maps with names of
 * their own come first; the world stages follow, their names made from their place in a table of
 * widths.
 */
#include "map_baker/catalogue.hpp"

#include <fmt/core.h>

namespace maps {

std::vector<MapSpec> catalogue() {
    // One row for each world and one width for each stage: the third number of the first row makes
    // "level1_3" with 999 columns.
    const std::vector<int> worlds[] = {
        {1000, 1000, 999, 1000, 1000},   //
        {1000, 1000, 1100, 1000, 1000},  //
        {1000, 1000, 1000, 1500, 1000},  //
        {1000, 1200, 1500, 1500, 1000},  //
        {1000, 1000, 1500, 1500, 1000},  //
        {1000, 1000, 1000, 1500, 1000},  //
        {1000, 1000, 1500, 1500, 1500},  //
        {2000, 1500, 1500},
    };
    // Fields left out keep their defaults, the full form and world 0, which marks a map that
    // repeats.
    std::vector<MapSpec> all = {
        {"ready", 1000},
        {"ending", 99},
        {"sky1", 1000, Form::sky},
        {"sky2", 1000, Form::sky},
        {"sky3", 1000, Form::sky},
        {"sky4", 1000, Form::sky},
        {"leveltutorial_ready", 60},
        {"leveltutorial1_jump", 60, Form::newer_export},
        {"leveltutorial2_w_jump", 60, Form::compact},
        {"leveltutorial3_Jumpball", 60, Form::compact},
        {"leveltutorial4_wire", 150, Form::compact},
        {"leveltutorial5_wirejump", 100, Form::compact},
        {"leveltutorial6_ninjav", 100, Form::compact},
    };
    for (int world = 1; world <= std::ssize(worlds); ++world) {
        int stage = 0;
        for (const int columns : worlds[world - 1])
            all.push_back({fmt::format("level{}_{}", world, ++stage), columns, Form::full, world});
    }
    return all;
}

}  // namespace maps
