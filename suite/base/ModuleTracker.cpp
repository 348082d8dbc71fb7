#include "base/ModuleTracker.h"

namespace {

int& activeCode()
{
    static int code = 0;
    return code;
}

} // namespace

namespace qvcommon {

CModuleTracker::CModuleTracker(HINSTANCE instance, int code) : m_previous(activeCode())
{
    (void)instance;
    activeCode() = code;
}

CModuleTracker::~CModuleTracker() { activeCode() = m_previous; }

int CModuleTracker::ActiveCode() { return activeCode(); }

} // namespace qvcommon
