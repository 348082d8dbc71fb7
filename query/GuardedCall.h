#pragma once
// The facade's guard around calls into the host and the suite: whatever they
// raise stays inside the module.

#include "arx/AcUt.h"
#include "mfc/Exception.h"

namespace axisexport {

// The body's answer; when it raises anything (a class-library exception is
// deleted), the message on the command line and the failure answer.
template <class Body>
int GuardedCall(Body body, const wchar_t* message, int failure)
{
    try {
        return body();
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    acutPrintf(L"%ls", message);
    return failure;
}

} // namespace axisexport
