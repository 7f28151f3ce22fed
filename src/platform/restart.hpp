#pragma once

namespace platform {

/// Replaces this process by a new start of the same program with the same arguments, for a game that has
/// closed its window and sound card and written its saves. Never returns: throws when it cannot be done.
[[noreturn]] void start_again(char* const arguments[]);

}  // namespace platform
