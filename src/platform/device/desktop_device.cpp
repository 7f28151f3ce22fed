/*
 * Answers the game's requests with SDL calls or console lines, on top of the queues it inherits.
 * Each deliver shows at most the oldest alert and blocks until it closes; further alerts wait for
 * later calls.
 */
#include "platform/device/desktop_device.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <iostream>

#include "platform/device/native_alert.hpp"

namespace platform {

std::chrono::seconds DesktopDevice::now() const {
    // Rounds down: 1.9 s after the epoch gives 1.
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
        // This removes the alert that the pointer refers to, so it must not be used afterwards.
        // The answer is queued before the base class runs the queue, and so arrives within this
        // same call.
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
