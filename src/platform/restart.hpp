#pragma once

namespace platform {

/// Replaces this process by a new start of the same program with the same arguments, for a game that has
/// closed its window and sound card and written its saves. Returns only when that fails, with the exit code.
int start_again(char* const arguments[]);

}  // namespace platform
