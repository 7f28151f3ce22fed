/*
 * Runs `drive` as a child process that takes commands and answers them over one socket, which is
 * both its standard input and its standard output. Commands are lines, and a newline coming back
 * counts as the answer to one. `obey` lets the process run freely, while `obey_for` attaches to it
 * with ptrace and moves it from one system call stop to the next. A failure in any of this is
 * thrown as a std::system_error, and a thread kills a process that outlives its time, which ends a
 * wait that would otherwise block.
 */
#include "victim.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <system_error>

namespace zephra {
namespace {

using namespace std::chrono_literals;

// Far longer than any errand takes, even on a busy machine under the sanitizers.
constexpr auto longest_life = 300s;

void check(bool succeeded, const char* what) {
    if (!succeeded) throw std::system_error{errno, std::generic_category(), what};
}

void kill_when_overdue(pid_t pid, const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock{mutex};
    // The stop request itself wakes the wait, so nobody has to notify. `wait_for` returns the
    // predicate, and false therefore means that the time ran out with no stop requested.
    if (!woken.wait_for(lock, stop, longest_life, [&] { return stop.stop_requested(); })) kill(pid, SIGKILL);
}

}  // namespace

Victim::Victim(std::vector<std::string> flags) {
    std::string program = ZEPHRA_DRIVE;
    std::vector<char*> arguments{program.data()};
    for (std::string& flag : flags) arguments.push_back(flag.data());
    arguments.push_back(nullptr);

    int ends[2];
    // SOCK_CLOEXEC closes both ends in the child when it starts the program. The copies that dup2
    // makes below don't carry the flag, so only its standard input and output stay open.
    check(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "socketpair");
    socket_ = ends[0];
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // posix_spawn returns its error and need not set `errno`, which is where `check` looks for it.
    errno = posix_spawn(&pid_, ZEPHRA_DRIVE, &files, nullptr, arguments.data(), environ);
    check(errno == 0, ZEPHRA_DRIVE);
    posix_spawn_file_actions_destroy(&files);
    // While this process held the child's end too, a read from `socket_` would never see the end
    // of the stream after the child had died.
    close(ends[1]);
    watchdog_ = std::jthread{[pid = pid_](const std::stop_token& stop) { kill_when_overdue(pid, stop); }};
}

Victim::~Victim() {
    // Stopped first, so that it cannot send its signal to a process that has taken the id since.
    watchdog_ = {};
    // SIGKILL also ends a process that ptrace holds stopped. The waitpid after it returns once the
    // process is gone, so nothing changes its files any more.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(socket_);
}

void Victim::obey(const std::string& commands) {
    send(commands);
    // Reads a byte at a time and stops at the last newline it owes, because `obey_for` takes any
    // byte waiting in the socket for the answer to its own command.
    for (auto unanswered = std::ranges::count(commands, '\n'); unanswered > 0;) {
        char next = 0;
        check(read(socket_, &next, 1) == 1, "drive has ended");
        if (next == '\n') --unanswered;
    }
}

int Victim::obey_for(const std::string& command, int most_steps) {
    // PTRACE_SEIZE doesn't stop the process, so an interrupt has to follow. The command is sent
    // only when the process stands still, or it would work through system calls that nobody
    // counts.
    check(ptrace(PTRACE_SEIZE, pid_, nullptr, PTRACE_O_TRACESYSGOOD) == 0, "ptrace");
    check(ptrace(PTRACE_INTERRUPT, pid_, nullptr, nullptr) == 0, "ptrace");
    await_stop();
    send(command);

    int steps = 0;
    // The poll has a timeout of 0 and only looks. With `most_steps` 0 the loop is never entered,
    // and the process stays where it was with the command unread.
    for (pollfd answer{socket_, POLLIN}; steps < most_steps && poll(&answer, 1, 0) == 0; ++steps) {
        // Runs to the next entry to or exit from a system call, so one whole call takes two steps.
        check(ptrace(PTRACE_SYSCALL, pid_, nullptr, nullptr) == 0, "ptrace");
        await_stop();
    }
    return steps;
}

void Victim::send(const std::string& text) const {
    // Without MSG_NOSIGNAL, writing to a process that has died would raise SIGPIPE and end the
    // tests instead of failing one.
    check(::send(socket_, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text), "drive has ended");
}

void Victim::await_stop() const {
    int status = 0;
    // A process that has exited or been killed, by the watchdog for one, is reported as well but
    // isn't stopped, and that ends the wait with an exception.
    check(waitpid(pid_, &status, 0) == pid_ && WIFSTOPPED(status), "drive has ended");
}

}  // namespace zephra
