#pragma once

#include <sys/types.h>

#include <string>
#include <thread>
#include <vector>

namespace zephra {

// A `drive` process that can be stopped at any of its system calls. Files change only in those, so they are
// all the moments at which a kill can differ, and choosing one needs no clock.
class Victim {
public:
    explicit Victim(std::vector<std::string> flags);
    Victim(const Victim&) = delete;
    // Sends SIGKILL.
    ~Victim();

    // Returns once every line has been answered.
    void obey(const std::string& commands);
    // Lets it work on one command until it answers, but for no more than that many entries to and exits from
    // system calls. Returns how many it took, and leaves it stopped.
    int obey_for(const std::string& command, int most_steps);

private:
    void send(const std::string& text) const;
    void await_stop() const;

    pid_t pid_ = 0;
    int socket_ = -1;
    // Kills a drive that hangs, so that whatever waits on it fails instead of waiting for good.
    std::jthread watchdog_;
};

}  // namespace zephra
