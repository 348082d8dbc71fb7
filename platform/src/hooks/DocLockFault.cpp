#include "hooks/DocLockFault.h"

namespace {

int g_pending = 0;
Acad::ErrorStatus g_status = Acad::eNotApplicable;

} // namespace

void DocLockFault::FailNext(int count, Acad::ErrorStatus status)
{
    g_pending = count;
    g_status = status;
}

void DocLockFault::Clear() { g_pending = 0; }

bool DocLockFault::Take(Acad::ErrorStatus& status)
{
    if (g_pending <= 0)
        return false;
    --g_pending;
    status = g_status;
    return true;
}
