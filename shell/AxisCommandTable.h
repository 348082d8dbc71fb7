#pragma once
// The module's 21 commands, in the order they are registered, all in the
// group "KWTAXIS" with the local name equal to the global one and flags 3
// (transparent, using the pick-first set).

#include "mfc/String.h"

using AcRxFunctionPtr = void (*)();

class CAxisCommandTable {
public:
    static constexpr const wchar_t* kGroup = L"KWTAXIS";
    static constexpr int kFlags = 3;
    static constexpr int kCount = 21;

    struct Entry {
        const wchar_t* name;
        AcRxFunctionPtr callback;
    };

    // Adds every command of the table.
    static void AddAll();
    // Removes the module's command groups; missing groups are no matter.
    static void RemoveGroups();
    // One command through the host's command stack; with a string id other
    // than -1 the local name would come from the module's string table.
    static void RegisterAxisCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName,
                                    int flags, AcRxFunctionPtr callback, int stringId);

    // The callback of CMD_AM_REBUILD, also handed to the suite's axis control.
    static void RebuildMarks();
    // TESTBOOST: a fixed text, no guard, no command object.
    static void TestBoost();
};
