// What happens once, before the first picture.
#pragma once

#include <functional>

#include "app/app.hpp"

namespace zephra {

// What an error that escapes the game is shown under.
inline constexpr auto error_alert_title = "Zephra ninja";
inline constexpr auto error_alert_button = "확인";

// Readies the saves, the language and the sound, installs the process-wide handlers and enters the logo
// scene. Throws, naming the file, when the saves cannot be read or written.
void start_up(App& app);

// Replaces what Android's back key does. Other platforms have no such key.
void set_back_key(App& app, std::function<void()> action);

}  // namespace zephra
