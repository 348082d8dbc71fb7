#pragma once
// Filters of the host's window messages. No window messages arrive on this
// platform: a filter is kept installed, never called.

#include "win/WinUser.h"

using AcedFilterWinMsgFn = bool (*)(MSG* message);

// Each filter is installed at most once; false for a null filter, or on
// removal for one not installed.
bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter);
bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter);
