#pragma once
// Runs a piece of a test in a child process with a wall-clock bound, so
// that a hang fails that test and not the whole run.

#include <functional>
#include <string>

struct ChildResult {
    bool finished = false; // exited within the bound
    bool passed = false;   // and the body answered true
    std::string what;      // how it ended, for the failure message
};

// The body runs in a forked child; its answer is the child's exit status.
ChildResult RunInChild(const std::function<bool()>& body, int seconds);
