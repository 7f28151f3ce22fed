#include "platform/end_requests.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

constexpr int ending_signals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler reaches nothing but what is process-wide, so these are, unlike the rest of the game.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler may touch it only without a lock");
int wake_read = -1, wake_write = -1;
struct sigaction before[std::size(ending_signals)];

void note(int) {
    const int saved = errno;
    requested = true;
    const char byte = 0;
    // A full pipe is already readable, which is all that it is for.
    [[maybe_unused]] const ssize_t written = write(wake_write, &byte, 1);
    errno = saved;
}

}  // namespace

EndRequests::EndRequests() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error{errno, std::generic_category(), "cannot listen for signals"};
    wake_read = ends[0];
    wake_write = ends[1];
    requested = false;
    struct sigaction action {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    // Whatever the game was doing when the signal came goes on, and ends at the next frame.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(ending_signals); ++i) {
        sigaction(ending_signals[i], nullptr, &before[i]);
        if (before[i].sa_handler != SIG_IGN) sigaction(ending_signals[i], &action, nullptr);
    }
}

EndRequests::~EndRequests() {
    for (std::size_t i = 0; i < std::size(ending_signals); ++i)
        sigaction(ending_signals[i], &before[i], nullptr);
    close(wake_read);
    close(wake_write);
    wake_read = wake_write = -1;
    requested = false;
}

bool end_requested() {
    return requested;
}

int end_request_descriptor() {
    return wake_read;
}

}  // namespace platform
