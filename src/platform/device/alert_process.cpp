#include "platform/device/alert_process.hpp"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/end_requests.hpp"

namespace platform {
namespace {

// The process id of the game that the new process is to show a box for. Only the game sets it, for that
// process alone.
constexpr auto box_variable = "ZEPHRA_NINJA_ALERT_FOR";

// Each field ends with a zero byte: the window, the title, the message, then each button.
std::string encode(const AlertBox& box) {
    std::string request = std::to_string(box.over_window) + '\0' + box.title + '\0' + box.message + '\0';
    for (const std::string& label : box.buttons) request += label + '\0';
    return request;
}

std::optional<AlertBox> decode(std::string_view request) {
    std::vector<std::string> fields;
    while (!request.empty()) {
        const auto end = request.find('\0');
        if (end == request.npos) return std::nullopt;
        fields.emplace_back(request.substr(0, end));
        request.remove_prefix(end + 1);
    }
    AlertBox box;
    if (fields.size() < 3) return std::nullopt;
    const std::string& window = fields[0];
    if (std::from_chars(window.data(), window.data() + window.size(), box.over_window).ec != std::errc{})
        return std::nullopt;
    box.title = fields[1];
    box.message = fields[2];
    box.buttons.assign(fields.begin() + 3, fields.end());
    return box;
}

// --- The game's side ---

/// This process's environment, with the variable that makes the new process a box for this one.
std::vector<std::string> box_environment() {
    const std::string prefix = std::string{box_variable} + '=';
    std::vector<std::string> environment;
    for (char* const* entry = environ; *entry; ++entry) {
        if (!std::string_view{*entry}.starts_with(prefix)) environment.emplace_back(*entry);
    }
    environment.push_back(prefix + std::to_string(getpid()));
    return environment;
}

/// The box's process, talking on `socket`, at the head of a process group of its own that holds whatever
/// its library starts; -1 when it cannot be started.
pid_t start_box_process(int socket) {
    std::vector<std::string> environment = box_environment();
    std::vector<char*> entries;
    for (std::string& entry : environment) entries.push_back(entry.data());
    entries.push_back(nullptr);
    char* const arguments[] = {program_invocation_name, nullptr};
    const pid_t game = getpid();

    const pid_t box = fork();
    if (box == 0) {
        // The copy of a process with threads may make only such calls as a signal handler may, until exec.
        setpgid(0, 0);
        // It is told when the game ends, however it ends; unless the game has ended already.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != game) _exit(EXIT_FAILURE);
        dup2(socket, STDIN_FILENO);
        dup2(socket, STDOUT_FILENO);
        close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execve("/proc/self/exe", arguments, entries.data());
        _exit(EXIT_FAILURE);
    }
    // On both sides, so that the group is there whichever runs first.
    if (box > 0) setpgid(box, box);
    return box;
}

/// Sends the request and gathers the answer until the box closes its end. Nothing once a signal to end the
/// game has come.
std::string exchange(int socket, std::string_view request) {
    std::string answer;
    while (!end_requested()) {
        const short writing = request.empty() ? 0 : POLLOUT;
        pollfd watched[] = {{socket, static_cast<short>(POLLIN | writing), 0},
                            {end_request_descriptor(), POLLIN, 0}};
        if (poll(watched, std::size(watched), -1) < 0) {
            if (errno == EINTR) continue;
            return answer;
        }
        if ((watched[0].revents & POLLOUT) != 0) {
            const ssize_t sent = send(socket, request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno != EAGAIN && errno != EINTR) return answer;
            request.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
            if (request.empty()) shutdown(socket, SHUT_WR);
        }
        if ((watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            char block[64];
            const ssize_t got = recv(socket, block, sizeof block, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) return answer;
            answer.append(block, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        }
    }
    return {};
}

// --- The box's side ---

std::string read_all(int descriptor) {
    std::string text;
    for (char block[4096];;) {
        const ssize_t got = read(descriptor, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return text;
        text.append(block, static_cast<std::size_t>(got));
    }
}

void take_the_group_down(int) {
    kill(0, SIGKILL);
}

int show(const AlertBox& box) {
    // The video is opened only to borrow the game's window. With none to place the box over, the box's
    // library measures the display by itself, as a failed start's box always has.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool video = box.over_window != 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Never destroyed: the process ends with the box, and SDL's tidying of a borrowed window could hide it.
    SDL_Window* const parent =
        video ? SDL_CreateWindowFrom(reinterpret_cast<void*>(box.over_window)) : nullptr;
    // Enter presses a lone button, as it does in the system's own alerts; of two it might end the game.
    const Uint32 keys = box.buttons.size() == 1 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : box.buttons) {
        buttons.push_back(
            {.flags = keys, .buttonid = static_cast<int>(buttons.size()) + 1, .text = label.c_str()});
    }
    const SDL_MessageBoxData data{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                  .window = parent,
                                  .title = box.title.c_str(),
                                  .message = box.message.c_str(),
                                  .numbuttons = static_cast<int>(buttons.size()),
                                  .buttons = buttons.data()};
    int pressed = 0;
    return SDL_ShowMessageBox(&data, &pressed) == 0 ? std::max(pressed, 0) : 0;
}

}  // namespace

int show_in_own_process(const AlertBox& box) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return 0;
    const pid_t process = start_box_process(ends[1]);
    close(ends[1]);
    const std::string answer = process > 0 ? exchange(ends[0], encode(box)) : std::string{};
    close(ends[0]);
    if (process > 0) {
        // Answered or not, nothing of the box may stay.
        kill(-process, SIGKILL);
        while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    int pressed = 0;
    std::from_chars(answer.data(), answer.data() + answer.size(), pressed);
    return std::max(pressed, 0);
}

bool is_alert_box_process() {
    return std::getenv(box_variable) != nullptr;
}

int serve_alert_box() {
    const std::string game = std::getenv(box_variable);
    unsetenv(box_variable);
    // Told that the game has ended, the box goes with whatever its library started. Had the game ended before
    // this could be told, nobody waits for the box.
    struct sigaction action {};
    action.sa_handler = take_the_group_down;
    sigaction(SIGTERM, &action, nullptr);
    if (std::to_string(getppid()) != game) return EXIT_FAILURE;
    const std::optional<AlertBox> box = decode(read_all(STDIN_FILENO));
    if (!box) return EXIT_FAILURE;
    const std::string answer = std::to_string(show(*box));
    return write(STDOUT_FILENO, answer.data(), answer.size()) == static_cast<ssize_t>(answer.size())
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}

}  // namespace platform
