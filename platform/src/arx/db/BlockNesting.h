#pragma once
// The rule that keeps walks of nested blocks finite: no block contains
// itself, directly or through the blocks it inserts, and no insert names a
// layout block (model or paper space).

#include "arx/db/AcDbObjectId.h"
#include "arx/rx/AcadErrorStatus.h"

class AcDbDatabase;

class BlockNesting {
public:
    // eSelfReference when an insert of block inserted placed in block
    // container would break the rule; eOk otherwise (a null id included).
    // Costs one visit of each block reachable from inserted.
    static Acad::ErrorStatus checkInsert(AcDbObjectId container, AcDbObjectId inserted);
    static bool isLayoutBlock(AcDbObjectId block);
};
