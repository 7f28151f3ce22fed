#include "platform/restart.hpp"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <system_error>

namespace platform {

void start_again(char* const arguments[]) {
    std::cout.flush();
    // Whatever the first start left open is not the second's; the console stays.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execv("/proc/self/exe", arguments);
    // Where there is no /proc, the program is found again as it was started.
    execvp(arguments[0], arguments);
    throw std::system_error{errno, std::generic_category(), "cannot start again"};
}

}  // namespace platform
