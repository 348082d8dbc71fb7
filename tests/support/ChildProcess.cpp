#include "support/ChildProcess.h"

#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

ChildResult RunInChild(const std::function<bool()>& body, int seconds)
{
    ChildResult result;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        result.what = "fork failed";
        return result;
    }
    if (child == 0) {
        alarm(static_cast<unsigned>(seconds));
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        result.what = "waitpid failed";
        return result;
    }
    if (WIFSIGNALED(status)) {
        result.what = WTERMSIG(status) == SIGALRM ? "did not finish within " + std::to_string(seconds) + " s"
                                                  : "ended by signal " + std::to_string(WTERMSIG(status));
        return result;
    }
    result.finished = true;
    result.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result.what = result.passed ? "passed" : "failed (exit " + std::to_string(WEXITSTATUS(status)) + ")";
    return result;
}
