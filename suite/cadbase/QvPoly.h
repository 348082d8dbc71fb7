#pragma once
// The suite's polyline helpers.

#include "arx/ge/AcGePoint3d.h"
#include "arx/ge/AcGeVector2d.h"

class AcDbPolyline;

namespace QvPoly {

// The vertex of the outline farthest in the direction (the first on ties),
// z = 0; 0 for an outline without vertices.
int GetFarPoint(const AcDbPolyline& outline, const AcGeVector2d& direction, AcGePoint3d& point);
// The vertices in order and the bulge that starts at each; answers their count.
int GetPlPtAndBugle(const AcDbPolyline* outline, AcGePoint3dArray& points, AcGeDoubleArray& bulges);

} // namespace QvPoly
