#pragma once
// What the last drag showed: the entities shown by a clone of themselves
// and those that, not cloning themselves for dragging, were dragged as
// they are.

#include "arx/db/AcDbObjectId.h"

class DragRecord {
public:
    static const AcDbObjectIdArray& Cloned() { return s_cloned; }
    static const AcDbObjectIdArray& DraggedItself() { return s_itself; }

    static void Clear();
    static void Add(AcDbObjectId id, bool cloned);

private:
    static inline AcDbObjectIdArray s_cloned;
    static inline AcDbObjectIdArray s_itself;
};
