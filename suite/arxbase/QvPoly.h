#pragma once
// The suite's polyline helpers.

#include "arx/db/AcDbObjectId.h"

namespace QvPoly {

// A new line or arc for every segment of the polyline, in its database's
// model space on its layer, their ids appended in segment order; with
// eraseSource the polyline is erased. 1 on success; 0 when the id is no
// polyline or a piece could not be appended (pieces made stay).
int BreakPlToLineAndArc(AcDbObjectId polylineId, AcDbObjectIdArray& ids, bool eraseSource);

} // namespace QvPoly
