#pragma once
// Structured-exception information as Windows hands it to an exception
// filter, and the filter's decisions.

#include "win/WinTypes.h"

// The code of an exception thrown by C++ code.
constexpr DWORD EXCEPTION_CPP = 0xE06D7363u;

struct EXCEPTION_RECORD {
    DWORD ExceptionCode = 0;
    DWORD ExceptionFlags = 0;
    // What the exception said of itself, when anything (not a Windows field).
    const char* Description = nullptr;
};

struct EXCEPTION_POINTERS {
    EXCEPTION_RECORD* ExceptionRecord = nullptr;
    void* ContextRecord = nullptr;
};

constexpr int EXCEPTION_EXECUTE_HANDLER = 1;
constexpr int EXCEPTION_CONTINUE_SEARCH = 0;
constexpr int EXCEPTION_CONTINUE_EXECUTION = -1;
