#pragma once
// ARXLOAD and ARXUNLOAD: load the module again, or unload it, by its file
// name (with or without folder and extension).

class ModuleCommands {
public:
    static void Register(const wchar_t* group);

private:
    static void Load();
    static void Unload();
};
