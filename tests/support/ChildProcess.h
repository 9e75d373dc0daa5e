#pragma once
// Runs a test body in a child process and returns its exit code (-1 when it died of a signal), for what a
// test must not do to the process that runs the others, such as giving up root. A body that cannot set
// itself up exits with SkipCode.

#include <sys/wait.h>
#include <unistd.h>

#include <grp.h>
#include <functional>

namespace Testing {

constexpr int SkipCode = 77;

inline int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a child: as the unprivileged user "nobody" when this process is root (root ignores file permissions),
// else as this user.
inline bool DropRoot() {
    if (geteuid() != 0) {
        return true;
    }
    constexpr uid_t Nobody = 65534;
    return setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0;
}

}  // namespace Testing
