#pragma once
// An id array written as a list of ids.

#include "arx/db/AcDbObjectId.h"

#include <initializer_list>

inline AcDbObjectIdArray idArray(std::initializer_list<AcDbObjectId> ids)
{
    AcDbObjectIdArray out;
    for (const AcDbObjectId& id : ids)
        out.append(id);
    return out;
}
