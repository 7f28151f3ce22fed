#pragma once

#include "engine/audio/speaker.hpp"

namespace engine {
struct Engine;
}

namespace platform {

class StandInDevice;
class Window;

/// Feeds the engine input and real time and draws it, until the window is closed, the game exits, or a signal
/// asks it to end (end_requests.hpp).
void run_main_loop(engine::Engine& engine, Window& window, engine::Speaker& speaker,
                   const StandInDevice& device);

}  // namespace platform
