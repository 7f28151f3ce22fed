#pragma once

#include <memory>

#include "engine/audio/speaker.hpp"
#include "engine/files.hpp"

namespace platform {

/// The machine's sound card, or null when it has none. At most one may be open at a time.
std::unique_ptr<engine::Speaker> open_speaker(const engine::Files& files);

}  // namespace platform
