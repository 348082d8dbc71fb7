#pragma once
// The guard every command but TESTBOOST runs its worker in: an exception
// that leaves the worker goes to the suite's guard with the function that
// saves the current drawing, and the command ends when the guard has it
// handled; otherwise it travels on.

#include "shell/CmdsAxisCommands.h"

#include <functional>

class CAxisCommandGuard {
public:
    using Worker = void (CCmdsAxisCommands::*)();

    // The worker of the command object (made on first use) under the guard.
    static void Run(Worker worker);
    // Any body under the guard.
    static void Protect(const std::function<void()>& body);

    // The command callback of a worker.
    template <Worker worker>
    static void Callback()
    {
        Run(worker);
    }

private:
    // The suite guard's decision on an exception of the code and text.
    static int Filter(unsigned code, const char* description);
};
