#include "platform/device/native_alert.hpp"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/text/wrap.hpp"
#include "platform/device/alert_font.hpp"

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

/// The system's own boxes elsewhere wrap their messages themselves. After a failed start the video is closed
/// again before the box opens: on X the box draws in a process forked from this one, which with the video
/// open places itself by SDL's list of displays, and that process was seen to crash on a busy machine.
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

}  // namespace

int ask(const engine::Alert& alert) {
    SDL_Window* const parent = SDL_GetKeyboardFocus();
    const std::string message = fit_to_display(alert.message, parent);
    // Enter presses a lone button, as it does in the system's own alerts; of two it might end the game.
    const Uint32 keys = alert.buttons.size() == 1 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : alert.buttons) {
        buttons.push_back(
            {.flags = keys, .buttonid = static_cast<int>(buttons.size()) + 1, .text = label.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = parent,
                                 .title = alert.title.c_str(),
                                 .message = message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = 0;
    return SDL_ShowMessageBox(&box, &pressed) == 0 ? std::max(pressed, 0) : 0;
}

}  // namespace platform
