#pragma once
// The host's own prompts for a file name. They read the whole typed line,
// spaces included, where a module's string prompt keeps the platform's 132
// characters.

#include "mfc/String.h"

class FileNamePrompt {
public:
    // The typed name, trimmed (empty for a bare Enter); false on Esc, which
    // cancels the command, and for a line longer than any file name, which
    // fails the script.
    static bool Ask(const wchar_t* prompt, CString& name);

    static constexpr int kMaxLength = 32767;
};
