#pragma once
// The window-message filters installed, in the order they were.

#include "arx/ed/AcEdWinMsgFilter.h"

#include <vector>

class WinMsgFilters {
public:
    static std::vector<AcedFilterWinMsgFn>& Installed();
};
