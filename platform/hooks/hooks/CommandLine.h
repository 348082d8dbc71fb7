#pragma once
// The command line's transcript: everything acutPrintf wrote. The host
// echoes it to standard output; tests read it.

#include "mfc/String.h"

class CommandLine {
public:
    static void Write(const CString& text);
    // An answer shown after its prompt. When the user typed it at a
    // terminal (Typed), the terminal shows it already: it goes to the
    // transcript only.
    static void Echo(const CString& answer);
    // The next answer was typed at a terminal, whose line ended with it.
    static void Typed();
    // Everything written since the last Clear.
    static const CString& Transcript();
    static void Clear();
    // Whether written text also goes to standard output.
    static void SetEcho(bool echo);

    // Flushes standard output and ends its last line when that did not end
    // with a newline, so that what follows on standard error starts a line
    // of its own. The transcript is not changed.
    static void EndOutputLine();
    // One line on standard error (UTF-8, a newline added) after
    // EndOutputLine.
    static void WriteError(const CString& line);
};
