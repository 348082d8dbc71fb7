#pragma once
// The suite's message box. Headless: every box is recorded (and echoed to
// the command line) and answered from a queue, IDOK or IDYES when empty.

#include "mfc/String.h"

#include <vector>

namespace UIFunction {

int QVMessageBox(const CString& text, const CString& caption = CString(), UINT flags = MB_OK);

} // namespace UIFunction

class MessageBoxLog {
public:
    struct Shown {
        CString text;
        CString caption;
        UINT flags = 0;
    };

    static const std::vector<Shown>& Boxes();
    static void Clear();
    // The answer of the next box shown.
    static void QueueAnswer(int answer);
    static int NextAnswer(UINT flags);
    static void Record(const Shown& box);
};
