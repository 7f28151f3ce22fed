// Puts the stages together and holds them to the rules of data/maps/README.md.
#pragma once

#include "map_baker/catalogue.hpp"
#include "map_baker/layout.hpp"

namespace maps {

struct Stage {
    MapSpec spec;
    Place place;
    std::vector<const Segment*> segments;
    Grid grid;
};

// The stages of one file, which must outlive them. Both functions throw the first fault.
std::vector<Stage> build_stages(const Source& source);

// What can be judged only of all stages together.
void check_whole_game(const std::vector<Stage>& stages);

}  // namespace maps
