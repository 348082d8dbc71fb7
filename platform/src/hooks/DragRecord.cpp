#include "hooks/DragRecord.h"

void DragRecord::Clear()
{
    s_cloned.setLogicalLength(0);
    s_itself.setLogicalLength(0);
}

void DragRecord::Add(AcDbObjectId id, bool cloned) { (cloned ? s_cloned : s_itself).append(id); }
