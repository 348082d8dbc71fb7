#pragma once
// The command line's transcript: everything acutPrintf wrote. The host
// echoes it to standard output; tests read it.

#include "mfc/String.h"

class CommandLine {
public:
    static void Write(const CString& text);
    // Everything written since the last Clear.
    static const CString& Transcript();
    static void Clear();
    // Whether written text also goes to standard output.
    static void SetEcho(bool echo);
};
