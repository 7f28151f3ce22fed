#pragma once

#include <filesystem>

#include "engine/core/random.hpp"

namespace monkey {

/// The saves of a seasoned player: money, items, missions to claim, and some of the ninjas and pets.
void write_rich_save(const std::filesystem::path& documents, engine::Random& dice);

}  // namespace monkey
