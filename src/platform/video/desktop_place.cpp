/*
 * Asks the X server where the window's origin falls on the root window, and gives nothing under
 * another display system.
 */
#include "platform/video/desktop_place.hpp"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform {

std::optional<SDL_Point> desktop_place(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the structure to fill.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    Display* const display = info.info.x11.display;
    SDL_Point place{0, 0};
    ::Window child = 0;
    if (!XTranslateCoordinates(display, info.info.x11.window, DefaultRootWindow(display), 0, 0, &place.x,
                               &place.y, &child))
        return std::nullopt;
    return place;
}

}  // namespace platform
