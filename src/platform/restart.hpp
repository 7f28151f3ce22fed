#pragma once

#include <optional>

#include "platform/video/window.hpp"

namespace platform {

/// Replaces this process by a new start of the same program with the same arguments, for a game that has
/// closed its window and sound card and written its saves. The new start finds `window` with
/// `take_window_left_behind`. Never returns: throws when it cannot be done.
[[noreturn]] void start_again(char* const arguments[], const WindowState& window);

/// Where the start before this one left its window, when this is its new start, which also takes back the
/// name that the start before it had. Asked once, before anything else starts, since it is taken out of the
/// environment that whatever the game starts would inherit.
std::optional<WindowState> take_window_left_behind();

}  // namespace platform
