#pragma once
// The logic kernel's registry of the axis services another module offers:
// re-reading the axis lines of a database, and the axis position text of a
// component.

#include "arx/db/AcDbObjectId.h"
#include "mfc/String.h"

class AcDbDatabase;

namespace SubCallBack {

class SubAxis {
public:
    using RegenDbAxisFunc = void (*)(AcDbDatabase* db);
    using GJAxisPosFunc = CString (*)(AcDbObjectId component);

    // Each answers 1, or 0 for a null function; a new registration replaces
    // the old one.
    static int RegistForRegenDbAxis(RegenDbAxisFunc func);
    static int UnRegistForRegenDbAxis();
    static int RegistForGJAxisPos(GJAxisPosFunc func);
    static int UnRegistForGJAxisPos();

    // What the kernel calls; null when nothing is registered.
    static RegenDbAxisFunc GetRegenDbAxis();
    static GJAxisPosFunc GetGJAxisPos();
};

} // namespace SubCallBack
