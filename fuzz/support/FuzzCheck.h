#pragma once
// The harnesses' invariant check: a broken invariant aborts, so that the
// fuzzer counts a logic fault as a crash and keeps the input.

#include "mfc/String.h"

#include <string>

[[noreturn]] void FuzzFail(const char* what, const std::string& detail);

inline void FuzzCheck(bool holds, const char* what, const std::string& detail = std::string())
{
    if (!holds)
        FuzzFail(what, detail);
}

inline void FuzzCheck(bool holds, const char* what, const CString& detail)
{
    if (!holds)
        FuzzFail(what, detail.ToUtf8());
}

// Quiets what the loaders report to the user (message boxes, command line)
// and drops what they kept of it, so that a long run does not grow.
void FuzzQuiet();
