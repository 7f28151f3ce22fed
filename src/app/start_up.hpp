// What happens once, before the first picture.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/app.hpp"

namespace zephra {

// What an error that escapes the game is shown under.
inline constexpr auto error_alert_title = "Zephra ninja";

// The alert's one button. A start can fail before the language file is read, or on reading it, and then
// the button speaks the device's language.
std::string alert_ok(const App& app);
std::string alert_ok(std::string_view device_language);

// Readies the saves, the language and the sound, installs the process-wide handlers and enters the logo
// scene. Throws, naming the file, when the saves cannot be read or written.
void start_up(App& app);

// Replaces what Android's back key does. Other platforms have no such key.
void set_back_key(App& app, std::function<void()> action);

}  // namespace zephra
