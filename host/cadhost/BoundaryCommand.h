#pragma once
// -BOUNDARY, the command-line form of the platform's boundary command:
// internal points, each making the smallest closed region of lines and
// arcs around it a closed polyline (with bulges for arc pieces) on the
// current layer; the advanced options choose the boundary set (New: a
// selection; Everything: model space, the default).

#include "arx/db/AcDbObjectId.h"

class AcGePoint2d;

class BoundaryCommand {
public:
    static void Register(const wchar_t* group);

private:
    static void Run();
    // false on Esc.
    static bool AskBoundarySet(AcDbObjectIdArray& set, bool& everything);
    // Whether a region held the point; its polyline is added.
    static bool Trace(const AcDbObjectIdArray& set, bool everything, const AcGePoint2d& point);
};
