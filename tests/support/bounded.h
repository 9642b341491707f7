#pragma once
// A call that might hang for good (an open held by a FIFO) run where a hang fails the test
// instead of holding it: in a forked child that an alarm ends.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

// True when fn returned in the child within seconds; the child never returns to the test.
inline bool ReturnsWithin(int seconds, const std::function<void()>& fn)
{
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        alarm((unsigned)seconds);
        fn();
        _exit(0);
    }
    int status = 0;
    pid_t got;
    while ((got = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    return got == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
