// Popups over a dimmed screen that takes no touches.
#pragma once

#include <functional>

#include "app/app.hpp"

namespace zephra {

void showModal(App& app, engine::Group popup);
void hideModal(App& app, engine::Group popup);

// Switches the dimming off and leaves the popups as they are.
void undim(App& app);

// Hides the popup when it is pressed, then calls `on_close`.
engine::Button makeCloseButton(App& app, engine::Group popup, engine::Vec2 position,
                               std::function<void()> on_close);

}  // namespace zephra
