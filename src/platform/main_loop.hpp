#pragma once

#include "engine/audio/speaker.hpp"

namespace engine {
struct Engine;
}

namespace platform {

class StandInDevice;
class Window;

/// Feeds the engine input and real time and draws it, until the window is closed or the game exits.
void run_main_loop(engine::Engine& engine, Window& window, engine::Speaker& speaker,
                   const StandInDevice& device);

}  // namespace platform
