#include "platform/device/native_alert.hpp"

#include <SDL.h>

#include <algorithm>

namespace platform {

int ask(const engine::Alert& alert) {
    // Enter presses a lone button, as it does in the system's own alerts; of two it might end the game.
    const Uint32 keys = alert.buttons.size() == 1 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : alert.buttons) {
        buttons.push_back(
            {.flags = keys, .buttonid = static_cast<int>(buttons.size()) + 1, .text = label.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = SDL_GetKeyboardFocus(),
                                 .title = alert.title.c_str(),
                                 .message = alert.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = 0;
    return SDL_ShowMessageBox(&box, &pressed) == 0 ? std::max(pressed, 0) : 0;
}

}  // namespace platform
