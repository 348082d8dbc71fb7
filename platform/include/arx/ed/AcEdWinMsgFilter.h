#pragma once
// Filters of the host's window messages: each sees every message of the
// host's message loop before the host does (WinMessages.h sends them).

#include "win/WinUser.h"

using AcedFilterWinMsgFn = bool (*)(MSG* message);

// Each filter is installed at most once; false for a null filter, or on
// removal for one not installed.
bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter);
bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter);
