#pragma once
// What the commands of one cadhost run share: the loaded module, the errors
// of the script so far and whether QUIT was given.

#include "ModuleLoader.h"

#include "mfc/String.h"

class HostSession {
public:
    static HostSession& Instance();

    ModuleLoader& Module() { return m_module; }

    // An error of the script: on standard error with the script line, and
    // counted for the exit status.
    void Fail(const CString& message);
    int ErrorCount() const { return m_errors; }
    void SetLine(int line) { m_line = line; }

    // The running command was cancelled: its reactors hear commandCancelled.
    void MarkCancelled() { m_cancelled = true; }
    bool TakeCancelled();

    // The running command did not do its work (a command run through
    // acedCommand then answers RTERROR); not an error of the script.
    void MarkFailed() { m_failed = true; }
    bool TakeFailed();

    void Quit() { m_quit = true; }
    bool QuitRequested() const { return m_quit; }
    // Ready for another script in the same process: no line, no QUIT, no
    // cancel or failure pending. The errors counted stay.
    void Restart();

private:
    HostSession() = default;

    ModuleLoader m_module;
    int m_errors = 0;
    int m_line = 0;
    bool m_cancelled = false;
    bool m_failed = false;
    bool m_quit = false;
};
