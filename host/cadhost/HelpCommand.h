#pragma once
// HELP (also "?"): every command of the command stack, the host's and the
// loaded modules', one line each with its group.

class HelpCommand {
public:
    static void Register(const wchar_t* group);

private:
    static void List();
};
