#pragma once
// The project library's geometry operations on entities.

#include "arx/db/AcDbObjectId.h"
#include "arx/ge/AcGePoint3d.h"

class CQVGeoOpr {
public:
    static CQVGeoOpr* Instance();

    // Appends the points where the curve of `id` meets each entity of `others`
    // (the id itself left out), entity by entity in list order, on both
    // curves. Answers 0 when `id` does not open, else 1; others that do not
    // open are skipped.
    int GetIntersectPoints(AcDbObjectId id, const AcDbObjectIdArray& others, AcGePoint3dArray& points) const;
};
