#pragma once
// The host's own commands, registered in its command group.

class HostCommands {
public:
    static void Register();

    static constexpr const wchar_t* kGroup = L"CADHOST";
};
