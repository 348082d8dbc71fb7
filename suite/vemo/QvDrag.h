#pragma once
// The suite's drag of database objects. The user places the objects by
// picking a destination; the stand-in takes that answer from the editor's
// input queue, so it never waits: an empty queue cancels the drag.

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"

class CQvDrag {
public:
    // What the last drag showed, for tests: the ids, the base point, and how
    // many of the objects were highlighted while they followed the cursor.
    struct DragRecord {
        AcDbObjectIdArray ids;
        AcGePoint3d base;
        int highlighted = 0;
    };

    // Lets the user drag the objects from base. RTNORM with the picked point
    // in destination; any other status (RTCAN when cancelled or nothing is
    // queued) leaves destination unchanged. With moveObjects nonzero the
    // objects are moved by destination - base on RTNORM; with 0 the caller
    // places them.
    static int DbObjDragGen(const AcDbObjectIdArray& ids, const AcGePoint3d& base, int moveObjects,
                            AcGePoint3d& destination);

    // Lets the user turn the objects about base: the answer is the angle
    // (degrees typed, counter-clockwise) or a point giving the direction
    // from base. RTNORM once the objects are rotated; any other status
    // leaves them as they were.
    static int DbObjDragGen_Rotate(const AcDbObjectIdArray& ids, const AcGePoint3d& base);

    static const DragRecord& LastDrag();
    static void ClearLastDrag();

private:
    static int CountHighlighted(const AcDbObjectIdArray& ids);
};
