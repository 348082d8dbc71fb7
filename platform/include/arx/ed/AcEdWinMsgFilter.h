#pragma once
// Filters of the host's window messages. No window messages arrive on this
// platform: a filter is kept installed, never called.

#include "win/WinTypes.h"

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
};

using AcedFilterWinMsgFn = bool (*)(MSG* message);

// Each filter is installed at most once; false for a null filter, or on
// removal for one not installed.
bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter);
bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter);
