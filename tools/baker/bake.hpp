#pragma once

#include "baker/plan.hpp"

namespace baker {

struct Outcome {
    int baked = 0;  // resources that were out of date
    Faults faults;
};

// Brings the resources up to date. A whole bake without faults also removes what it once made and no
// source asks for any more; files that others put there are never touched.
Outcome bake(const Options& options);

}  // namespace baker
