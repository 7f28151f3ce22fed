#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

/// Where the inside of the window is on the desktop, as the display server has it now. SDL learns that
/// from the window's moves, and takes no move to the place that it had before its first one for a move: a
/// window moved to the top left corner would stay, for SDL, where it opened.
std::optional<SDL_Point> desktop_place(SDL_Window* window);

}  // namespace platform
