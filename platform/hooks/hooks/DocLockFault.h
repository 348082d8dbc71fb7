#pragma once
// Makes the next document locks (AcAxDocLock) fail, as when another
// application holds the document.

#include "arx/rx/AcadErrorStatus.h"

class DocLockFault {
public:
    // The next count locks answer the status and lock nothing.
    static void FailNext(int count, Acad::ErrorStatus status = Acad::eNotApplicable);
    static void Clear();
    // Takes one pending failure: true with its status when there is one.
    static bool Take(Acad::ErrorStatus& status);
};
