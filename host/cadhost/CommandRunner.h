#pragma once
// The command loop of cadhost: reads a command name, runs the command of
// the host's command stack with that global or local name, and tells the
// editor's reactors; text that a command sent to the command line runs
// before the next line of the script.

#include "hooks/CommandRecord.h"

class ScriptSupplier;

class CommandRunner {
public:
    explicit CommandRunner(ScriptSupplier& script);
    ~CommandRunner();
    CommandRunner(const CommandRunner&) = delete;
    CommandRunner& operator=(const CommandRunner&) = delete;

    // Runs the script to its end or to QUIT.
    void Run();
    // A command sent through acedCommand: the command of that name with
    // the other items as its input. RTNORM when it ran to its end, RTCAN
    // when cancelled, RTERROR when unknown or failed.
    static int RunSent(const CommandRecord::Items& items);

private:
    void RunCommand(const wchar_t* name);
    bool Prompt();

    ScriptSupplier& m_script;
};
