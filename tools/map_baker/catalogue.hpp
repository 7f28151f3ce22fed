// The maps that the game asks for.
#pragma once

#include <string>
#include <vector>

namespace maps {

enum class Form { full, sky, newer_export, compact };

struct MapSpec {
    std::string name;
    int columns = 0;
    Form form = Form::full;
    int world = 0;  // of a world stage; every other map repeats when it runs out
};

std::vector<MapSpec> catalogue();

}  // namespace maps
