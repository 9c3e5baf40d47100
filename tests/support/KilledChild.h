#pragma once
// Runs `work` in a forked child process, waits until it has finished, then kills the child
// with SIGKILL, as a phone's system or a power cut would: nothing of the child's own shutdown
// runs. True when the child was killed by the signal (and not ended some other way first).
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

inline bool RunThenKill(const std::function<void()>& work) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(ready[0]);
        work();
        char c = 'k';
        (void)!write(ready[1], &c, 1);
        for (;;) pause();
    }
    close(ready[1]);
    char c = 0;
    const bool finished = read(ready[0], &c, 1) == 1;
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return finished && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testsupport
