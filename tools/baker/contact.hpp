#pragma once

#include "baker/plan.hpp"

namespace baker {

// Lays out every picture and frame of the chosen sources with its name, for judging by eye, and prints the
// files it wrote. Without `only` each folder of art/ gets its own: FILE-folder.png. What does not fit on a
// page goes on to FILE-2.png.
Faults write_contact_sheets(const Options& options, const fs::path& file, double zoom);

}  // namespace baker
