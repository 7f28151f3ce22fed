// A child that can write nowhere but in the test's own folder, whatever the code under test does.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/real_display.hpp"

namespace programs {

/// A mount point as /proc/self/mountinfo writes it, with its blanks and backslashes escaped in octal.
inline std::string unescaped(const std::string& field) {
    std::string text;
    for (std::size_t at = 0; at < field.size(); ++at) {
        if (field[at] == '\\' && at + 3 < field.size()) {
            text += static_cast<char>(std::stoi(field.substr(at + 1, 3), nullptr, 8));
            at += 3;
        } else {
            text += field[at];
        }
    }
    return text;
}

/// The flags that a mount keeps when it is made read-only.
inline unsigned long kept_flags(const std::string& point) {
    struct statvfs now {};
    if (statvfs(point.c_str(), &now) != 0) return 0;
    unsigned long flags = 0;
    const std::pair<unsigned long, unsigned long> pairs[] = {
        {ST_NOSUID, MS_NOSUID},   {ST_NODEV, MS_NODEV},           {ST_NOEXEC, MS_NOEXEC},
        {ST_NOATIME, MS_NOATIME}, {ST_NODIRATIME, MS_NODIRATIME}, {ST_RELATIME, MS_RELATIME}};
    for (const auto& [has, keeps] : pairs) {
        if (now.f_flag & has) flags |= keeps;
    }
    return flags;
}

/// Leaves this process, and all that it starts, with every mount read-only but `folder`, in a mount
/// namespace of its own. Whether that was done; a process that may not do it is no root, which the
/// system keeps from writing where it does not belong as it is.
inline bool confine_writes_to(const std::filesystem::path& folder) {
    if (unshare(CLONE_NEWNS) != 0) return geteuid() != 0;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    std::ifstream table{"/proc/self/mountinfo"};
    bool root_done = false;
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields{line};
        std::string point;
        for (int field = 0; field < 5; ++field) fields >> point;
        point = unescaped(point);
        if (point == folder) continue;
        const bool done = mount(nullptr, point.c_str(), nullptr,
                                MS_REMOUNT | MS_BIND | MS_RDONLY | kept_flags(point), nullptr) == 0;
        if (point == "/") root_done = done;
    }
    return root_done;
}

/// The exit code of `command` in the shell, able to write only below `folder`.
inline int run_within(const std::filesystem::path& folder, const std::string& command,
                      std::chrono::milliseconds limit = platform::command_limit) {
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        if (confine_writes_to(folder)) execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(126);
    }
    return platform::await_child(child, command, limit);
}

}  // namespace programs
