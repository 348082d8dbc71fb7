#pragma once
// The command loop of cadhost: reads a command name, runs the command of
// the host's command stack with that global or local name, and tells the
// editor's reactors; text that a command sent to the command line runs
// before the next line of the script.

class ScriptSupplier;

class CommandRunner {
public:
    explicit CommandRunner(ScriptSupplier& script);
    ~CommandRunner();
    CommandRunner(const CommandRunner&) = delete;
    CommandRunner& operator=(const CommandRunner&) = delete;

    // Runs the script to its end or to QUIT.
    void Run();

private:
    void RunCommand(const wchar_t* name);
    bool Prompt();

    ScriptSupplier& m_script;
};
