#include "platform/device/desktop_device.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <iostream>

namespace platform {
namespace {

/// The button pressed, counted from 1; 0 when the box was closed or could not be shown.
int ask(const engine::Alert& alert) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : alert.buttons) {
        buttons.push_back({.buttonid = static_cast<int>(buttons.size()) + 1, .text = label.c_str()});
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

}  // namespace

std::chrono::seconds DesktopDevice::now() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
}

void DesktopDevice::schedule_notification(std::chrono::seconds ahead, std::string_view text) {
    print(fmt::format("notification in {} s: {}", ahead.count(), text));
}

void DesktopDevice::cancel_notifications() {
    print("notifications cancelled");
}

void DesktopDevice::vibrate() {
    print("vibrate");
}

void DesktopDevice::open_url(const std::string& url) {
    if (!url.empty() && SDL_OpenURL(url.c_str()) != 0)
        print(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

void DesktopDevice::keep_awake() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::print(std::string_view line) {
    std::cout << line << std::endl;
}

void DesktopDevice::deliver() {
    if (const engine::Alert* alert = open_alert()) {
        print(alert->title + ": " + alert->message);
        answer_alert(ask(*alert));
    }
    StandInDevice::deliver();
}

void DesktopDevice::restart() {
    wants_restart_ = true;
    exit();
}

void DesktopDevice::call(std::string_view operation, std::string_view argument) {
    print(fmt::format("bridge: {} {}", operation, argument));
    StandInDevice::call(operation, argument);
}

}  // namespace platform
