#pragma once
// The text applications sent to the command line (sendStringToExecute),
// which the command-line host runs as typed input before its next line.

#include "mfc/String.h"

class ExecuteQueue {
public:
    // The oldest text sent and whether to echo it; false when none is left.
    static bool Take(CString& text, bool& echo);
    static void Clear();
};
