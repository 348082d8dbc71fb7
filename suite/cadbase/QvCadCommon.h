#pragma once
// Point conversions of the suite's CAD base library.

#include "arx/ge/AcGePoint2d.h"
#include "arx/ge/AcGePoint3d.h"

namespace qvcommon {

// Appends the points with z = 0.
void Change2DptsTo3D(const AcGePoint2dArray& points, AcGePoint3dArray& out);

} // namespace qvcommon
