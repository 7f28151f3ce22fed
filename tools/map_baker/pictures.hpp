// Pictures made of the game's own baked art: the editor's tiles, and whole stages for their designer.
#pragma once

#include <filesystem>

#include "map_baker/layout.hpp"

namespace maps {

// The image of every tileset, into that folder.
void write_tiles(const std::filesystem::path& resources, const std::filesystem::path& folder);

// The segments one after another, in strips, with the ground of the world whose file they come from. It is
// mirrored, so that it reads as the source does.
void write_overview(const std::filesystem::path& resources, const std::vector<const Segment*>& segments,
                    const std::filesystem::path& file);

}  // namespace maps
