#pragma once
// The suite's scoped tracker of a module's attach, detach and unload steps:
// while one lives, the suite knows which module is inside which step.

#include "win/WinTypes.h"

namespace qvcommon {

class CModuleTracker {
public:
    CModuleTracker(HINSTANCE instance, int code);
    ~CModuleTracker();
    CModuleTracker(const CModuleTracker&) = delete;
    CModuleTracker& operator=(const CModuleTracker&) = delete;

    // The code of the innermost tracker alive, 0 when none is.
    static int ActiveCode();

private:
    int m_previous;
};

} // namespace qvcommon
