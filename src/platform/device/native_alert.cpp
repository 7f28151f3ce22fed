#include "platform/device/native_alert.hpp"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/text/wrap.hpp"
#include "platform/device/alert_font.hpp"
#include "platform/device/alert_process.hpp"

// Last, since it brings in the X server's own names.
#include <SDL_syswm.h>

namespace platform {
namespace {

// What the box's margins and the window's frame leave of the display for the longest line.
constexpr int line_share_of_display_percent = 75;

/// After a failed start the video is gone. Opened again to measure the alert, it must leave signals to end
/// the program as they would without it.
class AlertVideo {
public:
    AlertVideo() {
        const bool first = SDL_WasInit(SDL_INIT_VIDEO) == 0;
        if (first) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        opened_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (first) SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    }
    ~AlertVideo() {
        if (opened_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    AlertVideo(const AlertVideo&) = delete;
    AlertVideo& operator=(const AlertVideo&) = delete;

    bool draws_through_x11() const {
        return opened_ && std::string_view{SDL_GetCurrentVideoDriver()} == "x11";
    }

private:
    bool opened_ = false;
};

/// The box opens over the window that it belongs to, or else on the first display. 0 when unknown.
int display_width(SDL_Window* parent) {
    const int display = parent ? std::max(SDL_GetWindowDisplayIndex(parent), 0) : 0;
    SDL_Rect bounds{0, 0, 0, 0};
    return SDL_GetDisplayBounds(display, &bounds) == 0 ? bounds.w : 0;
}

/// The system's own boxes elsewhere wrap their messages themselves. After a failed start the video is opened
/// only to measure, and closed again before the box opens.
std::string fit_to_display(const std::string& message, SDL_Window* parent) {
    const AlertVideo video;
    const int longest_line = display_width(parent) * line_share_of_display_percent / 100;
    const std::unique_ptr<AlertFont> font = video.draws_through_x11() ? AlertFont::open() : nullptr;
    if (!font || longest_line <= 0) return message;
    std::string wrapped;
    const auto fits = [&](std::string_view line) { return font->width(line) <= longest_line; };
    for (const std::string_view line : engine::wrap(message, fits)) {
        if (!wrapped.empty()) wrapped += '\n';
        wrapped += line;
    }
    return wrapped;
}

/// The window as the X server knows it; 0 for none, or off X.
unsigned long x11_window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

}  // namespace

int ask(const engine::Alert& alert) {
    SDL_Window* const parent = SDL_GetKeyboardFocus();
    const int pressed = show_in_own_process({.title = alert.title,
                                             .message = fit_to_display(alert.message, parent),
                                             .buttons = alert.buttons,
                                             .over_window = x11_window(parent)});
    // As the system's box does when it opens in the game's own process: no key stays held from before it,
    // and the game's window comes back to the front.
    if (parent) {
        SDL_ResetKeyboard();
        SDL_RaiseWindow(parent);
    }
    return pressed;
}

}  // namespace platform
